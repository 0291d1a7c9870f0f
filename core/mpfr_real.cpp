// SPDX-License-Identifier: GPL-3.0-or-later
#include "mpfr_real.h"

#include "real_bits.h"

namespace peg {

namespace {

constexpr mpfr_exp_t kLowestExponent = -16444;  // 2^-16445, the smallest subnormal, is 0.5 · 2^-16444
constexpr mpfr_exp_t kHighestExponent = 16384;
constexpr int kSubnormalScale = 16445;  // a subnormal's significand counts units of 2^-16445

// x, which already fits the x87 format.
Real ToReal(mpfr_srcptr x)
{
    const std::uint16_t sign = mpfr_signbit(x) ? kRealSign : 0;
    if (mpfr_nan_p(x))
        return RealOf({kRealSign | kRealMaxExponent, std::uint64_t{3} << 62});
    if (mpfr_inf_p(x))
        return RealOf({static_cast<std::uint16_t>(sign | kRealMaxExponent), std::uint64_t{1} << 63});
    if (mpfr_zero_p(x))
        return RealOf({sign, 0});

    const mpfr_exp_t exponent = mpfr_get_exp(x);  // |x| in [2^(exponent-1), 2^exponent)
    const long biased = exponent - 1 + kRealBias;
    MPFR_DECL_INIT(significand, 64);
    mpfr_mul_2si(significand, x, biased >= 1 ? 64 - exponent : kSubnormalScale, MPFR_RNDN);  // exact
    mpfr_abs(significand, significand, MPFR_RNDN);
    const auto bits = static_cast<std::uint64_t>(mpfr_get_uj(significand, MPFR_RNDN));
    return RealOf({static_cast<std::uint16_t>(sign | (biased >= 1 ? biased : 0)), bits});
}

}  // namespace

ExtendedRange::ExtendedRange() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
{
    mpfr_set_emin(kLowestExponent);
    mpfr_set_emax(kHighestExponent);
}

ExtendedRange::~ExtendedRange()
{
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
}

void SetExact(mpfr_ptr out, Real x)
{
    const RealBits bits = BitsOf(x);
    const bool negative = (bits.signExponent & kRealSign) != 0;
    const int exponent = bits.signExponent & kRealMaxExponent;
    if (exponent == kRealMaxExponent) {
        if ((bits.significand << 1) != 0)
            mpfr_set_nan(out);
        else
            mpfr_set_inf(out, negative ? -1 : 1);
        return;
    }
    if (exponent == 0 && bits.significand == 0) {
        mpfr_set_zero(out, negative ? -1 : 1);
        return;
    }
    // A subnormal has the exponent of the smallest normal, without the leading bit.
    const long scale = (exponent == 0 ? 1 : exponent) - kRealBias - 63;
    mpfr_set_uj_2exp(out, bits.significand, scale, MPFR_RNDN);
    if (negative)
        mpfr_neg(out, out, MPFR_RNDN);
}

Real RoundedToReal(mpfr_ptr x, int ternary)
{
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    return ToReal(x);
}

}  // namespace peg
