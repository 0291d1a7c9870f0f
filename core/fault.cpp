#include "fault.h"

namespace peg {

// Only the arithmetic kinds come here; Conversion() makes the fault that
// names the text.
CalcFault CalcFault::Arithmetic(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return {kind, "Fließkommadivision durch Null"};
    case FaultKind::InvalidOperation:
        return {kind, "Fehler bei Fließkommaoperation"};
    default:
        return {FaultKind::Overflow, "Überlauf bei Fließkommaoperation"};
    }
}

CalcFault CalcFault::Conversion(const std::string& text)
{
    return {FaultKind::Conversion, "'" + text + "' ist kein gültiger Fließkommawert"};
}

std::string FaultBoxText(const std::string& message)
{
    // Compared as bytes: a UTF-8 lead or continuation byte sorts after '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace peg
