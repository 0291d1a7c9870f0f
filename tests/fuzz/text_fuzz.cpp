// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: an entry text to a stored number. The first byte picks the
// decimal separator, the empty default and the minus rule; the rest is the
// text. Every outcome is checked: a finite number of the carrier's form for a
// text of the accepted form, the conversion fault naming the text otherwise,
// and the overflow fault only for a converted magnitude the carrier cannot hold.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/entry.h"
#include "core/fault.h"
#include "invariants.h"
#include "support/fakes.h"

using namespace peg;
using peg::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string separator = (mode & 1) ? "." : ",";
    const std::string emptyDefault = (mode & 2) ? "1" : "0";
    const MinusRule minus = (mode & 4) ? MinusRule::Yes : MinusRule::No;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    test::SeparatorScope scope(separator);

    // The conversion alone: a value only for the accepted form, and then a
    // finite one; outside the range only when the form allows a huge value.
    std::string exponentDigits;
    const bool form = fuzz::HasNumberForm(text, separator, exponentDigits);
    const std::optional<Real> converted = ConvertText(text, separator);
    Require(form || !converted, "a text not of the accepted form converted");
    if (converted)
        Require(std::isfinite(static_cast<long double>(*converted)), "a conversion gave no finite number");
    // Exponent digits are read while the exponent is below 500; a digit after
    // that fails, so 1E500 converts and 1E5000 does not.
    std::size_t readable = 0;
    for (int exponent = 0; readable < exponentDigits.size() && exponent < 500; ++readable)
        exponent = exponent * 10 + (exponentDigits[readable] - '0');
    const bool exponentFits = readable == exponentDigits.size();
    if (form && !exponentFits)
        Require(!converted, "an exponent past 500 with more digits converted");
#ifndef PEG_REAL_IS_SOFT
    // Short texts with a short exponent against the C library's correctly
    // rounded conversion; values beyond the extended range fail.
    if (form && exponentDigits.size() <= 3 && text.size() <= 40) {
        std::string normal;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.compare(i, separator.size(), separator) == 0) {
                normal += '.';
                i += separator.size() - 1;
            } else if (text[i] != ' ') {
                normal += text[i];
            }
        }
        while (!normal.empty() &&
               (normal.back() == 'e' || normal.back() == 'E' || normal.back() == '+' || normal.back() == '-') &&
               normal.find_first_of("eE") != std::string::npos)
            normal.pop_back();
        const long double expected = std::strtold(normal.c_str(), nullptr);
        if (std::isinf(expected))
            Require(!converted, "a value beyond the extended range converted");
        else
            Require(converted && *converted == expected, "the conversion differs from the exact value: " + normal);
    }
#endif

    // Through ReadEntry: the empty default and the minus rule first, then
    // the stored value or the fault of the right kind with its message.
    std::string read = text.empty() ? emptyDefault : text;
    if (minus == MinusRule::Yes && read == "-")
        read = "-0";
    test::WriteLog log;
    const test::FakeEntry entry("Edit1", log, text);
    try {
        const Real stored = ReadEntry(entry, emptyDefault, minus);
        Require(fuzz::IsCarrierValue(stored), "ReadEntry returned a value the carrier cannot hold");
        Require(ConvertText(read, separator).has_value(), "ReadEntry read a text that does not convert");
    } catch (const CalcFault& fault) {
        if (fault.Kind() == FaultKind::Conversion) {
            Require(!ConvertText(read, separator), "a conversion fault for a text that converts");
            Require(fault.Message() == fuzz::ConversionMessage(read), "the conversion message does not name the text");
        } else {
            Require(fault.Kind() == FaultKind::Overflow, "ReadEntry raised an arithmetic fault other than overflow");
            Require(fault.Message() == "Überlauf bei Fließkommaoperation", "the overflow fault has another message");
            const auto value = ConvertText(read, separator);
            Require(value && std::fabs(static_cast<long double>(*value)) >= std::ldexp(1.0L, 126),
                    "the overflow fault for a value the carrier holds");
        }
    }
    Require(log.empty(), "reading an entry wrote to it");
    return 0;
}
