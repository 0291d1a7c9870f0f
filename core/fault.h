// SPDX-License-Identifier: GPL-3.0-or-later
// CalcFault: the failure that ends a recalculation.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace peg {

// The application title also captions every fault box.
inline constexpr const char* kAppTitle = "Pegulator V. " PEGULATOR_VERSION;

enum class FaultKind {
    Conversion,        // an entry text that is not a number
    DivisionByZero,    // x / 0 with x != 0, ln(0)
    InvalidOperation,  // 0 / 0, ln or sqrt of a negative number
    Overflow,          // beyond the extended range, or 2^127 and up into the carrier
};

class CalcFault : public std::runtime_error {
public:
    CalcFault(FaultKind kind, const std::string& message) : std::runtime_error(message), kind_(kind), message_(message)
    {
    }
    FaultKind Kind() const { return kind_; }
    // The whole message; what() ends at the first NUL of a quoted entry text.
    const std::string& Message() const { return message_; }

    // The fault of an arithmetic kind, with its fixed German message.
    static CalcFault Arithmetic(FaultKind kind);
    // The conversion fault; the message quotes the text that failed, a very
    // long one shortened to its start and end around an ellipsis.
    static CalcFault Conversion(const std::string& text);

private:
    FaultKind kind_;
    std::string message_;
};

// The conversion message is "'", the quoted text, then this.
inline constexpr const char* kConversionTail = "' ist kein gültiger Fließkommawert";

// How much of a failed text the conversion message quotes: texts of up to
// kQuotedWhole characters whole, longer ones as their first kQuotedHead and
// last kQuotedTail characters with "…" between, so that the box still fits on
// a screen after a pasted page of digits.
inline constexpr std::size_t kQuotedWhole = 60;
inline constexpr std::size_t kQuotedHead = 40;
inline constexpr std::size_t kQuotedTail = 10;
std::string QuotedText(const std::string& text);

// The text of the fault box: the message, with a full stop appended when its
// last character sorts after '.'.
std::string FaultBoxText(const std::string& message);

}  // namespace peg
