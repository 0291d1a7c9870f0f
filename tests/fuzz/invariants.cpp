// SPDX-License-Identifier: GPL-3.0-or-later
#include "invariants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace peg {

namespace {
// A running total for the whole process; nothing here sets it back.
long stored = 0;
}

// Sees every value the calculators store.
void StoreProbe(Real x)
{
    // Counted before the check, so a refused value is included.
    ++stored;
    fuzz::Require(fuzz::IsCarrierValue(x), "a stored value outside the carrier's form");
}

namespace fuzz {

void Broken(const std::string& why)
{
    std::fprintf(stderr, "invariant broken: %s\n", why.c_str());
    std::abort();
}

long StoredCount() { return stored; }

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Judges the form, not the size. A lone separator passes as a mantissa, and an E may lack digits.
// The exponent's sign is not handed back.
bool HasNumberForm(std::string_view text, std::string_view separator, std::string& exponentDigits)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool mantissa = false;
    while (i < n && IsDigit(text[i]))
        ++i, mantissa = true;
    if (text.substr(i).starts_with(separator)) {
        i += separator.size();
        mantissa = true;
        while (i < n && IsDigit(text[i]))
            ++i;
    }
    if (!mantissa)
        return false;
    // Reached only with a mantissa; without one the caller's string stays untouched.
    exponentDigits.clear();
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        while (i < n && IsDigit(text[i]))
            exponentDigits += text[i++];
    }
    while (i < n && text[i] == ' ')
        ++i;
    return i == n;
}

std::string ConversionMessage(const std::string& text)
{
    // Code points: every byte but a continuation byte starts one.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    std::string quoted = text;
    // Up to 60 characters stay whole. With 61, the first 40 and last 10 remain, cut at code point
    // starts so no character is split.
    if (starts.size() > 60)
        quoted = text.substr(0, starts[40]) + "…" + text.substr(starts[starts.size() - 10]);
    return "'" + quoted + "' ist kein gültiger Fließkommawert";
}

bool IsCarrierValue(Real x)
{
    // Zero has no sign in this form, so -0 is refused.
    if (x == 0)
        return !std::signbit(static_cast<long double>(x));
    const long double m = std::fabs(static_cast<long double>(x));
    // Infinities and NaN fail first; the range includes 2^-128 but not 2^127.
    if (!std::isfinite(m) || m < std::ldexp(1.0L, -128) || m >= std::ldexp(1.0L, 127))
        return false;
    int exponent = 0;
    const long double fraction = std::frexp(m, &exponent);  // in [0.5, 1)
    // Whole only if 40 bits hold the fraction: 1 + 2^-39 gives 2^39 + 1 and passes, 1 + 2^-40
    // leaves a half.
    const long double scaled = std::ldexp(fraction, 40);
    return scaled == std::floor(scaled);
}

}  // namespace fuzz
}  // namespace peg
