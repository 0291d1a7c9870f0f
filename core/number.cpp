// SPDX-License-Identifier: GPL-3.0-or-later
#include "number.h"

#include <cmath>

#include "elementary.h"
#include "fault.h"
#include "mpfr_real.h"
#include "real_bits.h"

namespace peg {

namespace {

[[noreturn]] void Raise(FaultKind kind) { throw CalcFault::Arithmetic(kind); }

bool IsNan(Real x) { return !(x == x); }

// f(x) correctly rounded to the working precision, by MPFR.
template <class Function>
Real Correctly(Function f, Real x)
{
    const ExtendedRange range;
    MPFR_DECL_INIT(in, 64);
    MPFR_DECL_INIT(out, 64);
    SetExact(in, x);
    return RoundedToReal(out, f(out, in, MPFR_RNDN));
}

// Store without the probe.
Real Carried(Real x)
{
    const RealBits bits = BitsOf(x);
    int exponent = bits.signExponent & kRealMaxExponent;
    if (exponent == kRealMaxExponent)
        Raise((bits.significand << 1) != 0 ? FaultKind::InvalidOperation : FaultKind::Overflow);
    if (exponent == 0)
        return 0;  // zero or subnormal: far below 2^-128; the carrier has no negative zero

    // 40 of the 64 significand bits stay. Adding half a unit of the last kept
    // bit and cutting takes halves away from zero.
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 23;
    constexpr std::uint64_t kCut = ~((std::uint64_t{1} << 24) - 1);
    std::uint64_t significand = bits.significand + kHalf;
    if (significand < bits.significand) {  // carried out of the top: the next power of two
        significand = std::uint64_t{1} << 63;
        ++exponent;
    }
    significand &= kCut;

    const int power = exponent - kRealBias;  // the magnitude lies in [2^power, 2^(power+1))
    if (power < -128)
        return 0;
    if (power >= 127)
        Raise(FaultKind::Overflow);
    const auto sign = static_cast<std::uint16_t>(bits.signExponent & kRealSign);
    return RealOf({static_cast<std::uint16_t>(sign | exponent), significand});
}

}  // namespace

Real Store(Real x)
{
    const Real stored = Carried(x);
#ifdef PEG_STORE_PROBE
    StoreProbe(stored);
#endif
    return stored;
}

Real Checked(Real x)
{
    if (IsNan(x))
        Raise(FaultKind::InvalidOperation);
    if (IsInfinite(x))
        Raise(FaultKind::Overflow);
    return x;
}

Real Div(Real a, Real b)
{
    if (b == 0)
        Raise(a == 0 || IsNan(a) ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
    return Checked(a / b);
}

Real Ln(Real x)
{
    if (x == 0)
        Raise(FaultKind::DivisionByZero);
    if (x < 0 || IsNan(x))
        Raise(FaultKind::InvalidOperation);
    if (const std::optional<Real> fast = FastLn(x))
        return *fast;
    return Checked(Correctly(mpfr_log, x));
}

Real Ln10()
{
    static const Real kLn10 = Ln(10);
    return kLn10;
}

Real Log10(Real x) { return Ln(x) / Ln10(); }

Real Exp(Real x)
{
    if (const std::optional<Real> fast = FastExp(Checked(x)))
        return *fast;
    return Checked(Correctly(mpfr_exp, x));
}

Real Sqrt(Real x)
{
    if (x < 0 || IsNan(x))
        Raise(FaultKind::InvalidOperation);
#ifdef PEG_REAL_IS_SOFT
    return ExactSqrt(x);
#else
    return std::sqrt(x);  // the x87 square root is correctly rounded
#endif
}

}  // namespace peg
