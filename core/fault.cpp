#include "fault.h"

namespace peg {

CalcFault CalcFault::Arithmetic(FaultKind kind)
{
    switch (kind) {
    case FaultKind::DivisionByZero:
        return {kind, "Fließkommadivision durch Null"};
    case FaultKind::InvalidOperation:
        return {kind, "Fehler bei Fließkommaoperation"};
    case FaultKind::Overflow:
        return {kind, "Überlauf bei Fließkommaoperation"};
    case FaultKind::Conversion:
        break;
    }
    return Conversion("");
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
