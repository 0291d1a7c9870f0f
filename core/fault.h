// CalcFault: the failure that ends a recalculation.
#pragma once

#include <stdexcept>
#include <string>

namespace peg {

// The application title also captions every fault box.
inline constexpr const char* kAppTitle = "Pegulator V. 1.2a";

enum class FaultKind {
    Conversion,        // an entry text that is not a number
    DivisionByZero,    // x / 0 with x != 0, ln(0)
    InvalidOperation,  // 0 / 0, ln or sqrt of a negative number
    Overflow,          // beyond the extended range, or 2^127 and up into the carrier
};

class CalcFault : public std::runtime_error {
public:
    CalcFault(FaultKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    FaultKind kind() const { return kind_; }

    // The fault of an arithmetic kind, with its fixed German message.
    static CalcFault Arithmetic(FaultKind kind);
    // The conversion fault; the message quotes the text that failed.
    static CalcFault Conversion(const std::string& text);

private:
    FaultKind kind_;
};

// The text of the fault box: the message, with a full stop appended when its
// last character sorts after '.'.
std::string FaultBoxText(const std::string& message);

}  // namespace peg
