// SPDX-License-Identifier: GPL-3.0-or-later
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "decimal.h"
#include "mpfr_real.h"
#include "separator.h"

namespace peg {

namespace {

// A non-negative value as a digit string: value = 0.digits × 10^point, i.e.
// `point` digits stand before the decimal point (none or negative: leading
// zeros after it).
struct Digits {
    std::string digits;
    int point = 0;
};

// The decimal expansion of a >= 0 to 18 significant digits, rounded to
// nearest (ties to even) from the exact binary value.
Digits Significant18(Real a)
{
    if (a == 0)
        return {"0", 1};
    if (const std::optional<Decimal18> fast = FastSignificant18(a))
        return {std::to_string(fast->digits), fast->exponent + 18};
    MPFR_DECL_INIT(value, 64);
    SetExact(value, a);
    char digits[18 + 2];
    mpfr_exp_t point = 0;
    mpfr_get_str(digits, &point, 10, 18, value, MPFR_RNDN);  // 0.digits × 10^point
    return {digits, static_cast<int>(point)};
}

// The decimal expansion of 0 <= a < 10 to 17 decimals, rounded to nearest
// (ties to even).
Digits Decimals17(Real a)
{
    std::string digits = std::to_string(ExactDecimals17(a));
    if (digits.size() < 18)
        digits.insert(0, 18 - digits.size(), '0');
    const int point = static_cast<int>(digits.size()) - 17;  // 10.000... after rounding up from 9.99...
    return {digits, point};
}

// Keeps the first `keep` digits; a first dropped digit of 5 or more adds one
// to the last kept digit, carrying leftwards. A carry out of the leading digit
// adds a digit in front (9.96 -> 10.0).
void RoundAt(Digits& d, int keep)
{
    if (keep < 0) {
        d.digits.insert(0, -keep, '0');
        d.point += -keep;
        keep = 0;
    }
    if (static_cast<int>(d.digits.size()) <= keep) {
        d.digits.append(keep - d.digits.size(), '0');
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i)
        d.digits[i] = '0';
    if (i >= 0) {
        ++d.digits[i];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// Fixed-point text with `decimals` decimals (at least one) after the separator.
std::string Fixed(Digits d, int decimals, const std::string& separator)
{
    if (d.point < 1) {  // 0.000ddd: make the integer digit explicit
        d.digits.insert(0, 1 - d.point, '0');
        d.point = 1;
    }
    RoundAt(d, d.point + decimals);
    std::string integer = d.digits.substr(0, d.point);
    const size_t first = integer.find_first_not_of('0');
    integer = first == std::string::npos ? "0" : integer.substr(first);
    return integer + separator + d.digits.substr(d.point);
}

// d.dddE±xxx with `significant` digits and an exponent of at least
// `exponentDigits` digits.
std::string Scientific(Digits d, int significant, int exponentDigits, const std::string& separator)
{
    int exponent = 0;
    if (d.digits != "0") {
        RoundAt(d, significant);
        d.digits.resize(significant);  // a carry out of the lead digit left a trailing 0
        exponent = d.point - 1;
    } else {
        d.digits.assign(significant, '0');
    }
    std::string number = std::to_string(std::abs(exponent));
    if (static_cast<int>(number.size()) < exponentDigits)
        number.insert(0, exponentDigits - number.size(), '0');
    return d.digits.substr(0, 1) + separator + d.digits.substr(1) + "E" + (exponent < 0 ? "-" : "+") + number;
}

std::string PadLeft(std::string text, int width)
{
    if (static_cast<int>(text.size()) < width)
        text.insert(0, width - text.size(), ' ');
    return text;
}

}  // namespace

std::string FixedText(Real x, int width, int decimals)
{
    const Real a = std::fabs(x);
    if (a >= 1e36L) {
        const int significant = std::clamp(width - 8, 2, 18);
        std::string text(1, x < 0 ? '-' : ' ');
        return text.append(Scientific(Significant18(a), significant, 4, "."));
    }
    const Digits d = a < 10 ? Decimals17(a) : Significant18(a);
    std::string text(x < 0 ? "-" : "");
    return PadLeft(text.append(Fixed(d, decimals, ".")), width);
}

std::string FormatFixed2(Real x)
{
    std::string text(x < 0 ? "-" : "");
    return PadLeft(text.append(Fixed(Significant18(std::fabs(x)), 2, DecimalSeparator())), 3);
}

std::string FormatScientific2(Real x)
{
    std::string text(x < 0 ? "-" : "");
    return PadLeft(text.append(Scientific(Significant18(std::fabs(x)), 2, 3, DecimalSeparator())), 8);
}

}  // namespace peg
