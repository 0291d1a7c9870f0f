#include "number.h"

#include <cmath>

#include "fault.h"

namespace peg {

namespace {

[[noreturn]] void Raise(FaultKind kind) { throw CalcFault::Arithmetic(kind); }

}  // namespace

Real Store(Real x)
{
    if (std::isnan(x))
        Raise(FaultKind::InvalidOperation);
    if (std::isinf(x))
        Raise(FaultKind::Overflow);
    if (x == 0)
        return 0;  // the carrier has no negative zero

    int exp = 0;
    const Real fraction = std::frexp(x, &exp);  // |fraction| in [0.5, 1)
    // Scaling by 2^40 is exact in 64 bits; round() takes halves away from zero.
    const Real rounded = std::ldexp(std::round(std::ldexp(fraction, 40)), exp - 40);

    const Real magnitude = std::fabs(rounded);
    if (magnitude < 0x1p-128L)
        return 0;
    if (magnitude >= 0x1p127L)
        Raise(FaultKind::Overflow);
    return rounded;
}

Real Checked(Real x)
{
    if (std::isnan(x))
        Raise(FaultKind::InvalidOperation);
    if (std::isinf(x))
        Raise(FaultKind::Overflow);
    return x;
}

Real Div(Real a, Real b)
{
    if (b == 0)
        Raise(a == 0 || std::isnan(a) ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return Checked(a / b);
}

Real Ln(Real x)
{
    if (x == 0)
        Raise(FaultKind::DivisionByZero);
    if (x < 0 || std::isnan(x))
        Raise(FaultKind::InvalidOperation);
    return Checked(std::log(x));
}

Real Ln10()
{
    static const Real ln10 = std::log(10.0L);
    return ln10;
}

Real Log10(Real x) { return Ln(x) / Ln10(); }

Real Exp(Real x) { return Checked(std::exp(Checked(x))); }

Real Sqrt(Real x)
{
    if (x < 0 || std::isnan(x))
        Raise(FaultKind::InvalidOperation);
    return std::sqrt(x);
}

}  // namespace peg
