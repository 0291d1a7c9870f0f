// SPDX-License-Identifier: GPL-3.0-or-later
// SoftReal, the working precision in software: every operation must give the
// bits the x87 unit gives. Checked against the hardware where there is one
// (x86-64) and against MPFR emulating the x87 format on every CPU, over
// operands chosen to hit ties, cancellation, subnormals and overflow.
#include <cstdint>  // before mpfr.h, for its intmax_t functions

#include <mpfr.h>

#include <cfloat>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "core/soft_real.h"

namespace peg {
namespace {

constexpr std::uint64_t kLead = std::uint64_t{1} << 63;

constexpr bool SameBits(SoftReal a, SoftReal b)
{
    return a.SignExponent() == b.SignExponent() && a.Significand() == b.Significand();
}

// Nearest 64-bit values of decimal literals, worked out exactly in Python
// (fractions): the conversion must round once, also from a 113-bit literal.
static_assert(SameBits(0.001L, SoftReal::FromBits(0x3ff5, 0x83126e978d4fdf3b)));
static_assert(SameBits(1e-6L, SoftReal::FromBits(0x3feb, 0x8637bd05af6c69b6)));
static_assert(SameBits(1e-9L, SoftReal::FromBits(0x3fe1, 0x89705f4136b4a597)));
static_assert(SameBits(0.1L, SoftReal::FromBits(0x3ffb, 0xcccccccccccccccd)));
static_assert(SameBits(5.4L, SoftReal::FromBits(0x4001, 0xaccccccccccccccd)));
static_assert(SameBits(-7.9L, SoftReal::FromBits(0xc001, 0xfccccccccccccccd)));
static_assert(SameBits(2.15L, SoftReal::FromBits(0x4000, 0x899999999999999a)));
static_assert(SameBits(1e4932L, SoftReal::FromBits(0x7ffe, 0xd72cb2a95c7ef6cd)));
static_assert(SameBits(1e-4940L, SoftReal::FromBits(0, 0x663278e62)));  // subnormal
static_assert(SameBits(1e-4950L, SoftReal::FromBits(0, 3)));
// Binary ties of a 113-bit long double go to the even neighbour; exact on x87.
static_assert(SameBits(0x1.0000000000000001p0L, SoftReal(1)));                                     // 1 + 2^-64
static_assert(SameBits(0x1.0000000000000001000000001p0L, SoftReal::FromBits(0x3fff, kLead | 1)));  // + 2^-100
static_assert(SameBits(0x1.0000000000000003p0L, SoftReal::FromBits(0x3fff, kLead | 2)));           // 1 + 3 · 2^-64
// Integers are exact; a cast cuts toward zero.
static_assert(SameBits(1000, SoftReal::FromBits(0x4008, 0xfa00000000000000)));
static_assert(SameBits(-1, SoftReal::FromBits(0xbfff, kLead)));
static_assert(static_cast<int>(SoftReal(34.5L)) == 34 && static_cast<int>(SoftReal(-13.9L)) == -13);
static_assert(static_cast<int>(SoftReal(0.5L)) == 0 && static_cast<int>(-SoftReal(0.5L)) == 0);

// Comparison is IEEE: -0 equals 0, NaN compares false with everything.
constexpr SoftReal kNan = SoftReal(0) / SoftReal(0);
static_assert(SoftReal(0) == -SoftReal(0));
static_assert(!(kNan == kNan) && !(kNan < 1) && !(kNan >= 1));
static_assert(SoftReal(-2) < SoftReal(-1) && SoftReal(-1) < -SoftReal(0) && SoftReal(1e-4950L) > 0);
static_assert(SoftReal(0.001L) < 0.0011L && 1e4932L > SoftReal(1e4931L));

// Arithmetic in constant expressions, as tables of constants may use it.
static_assert(SameBits(SoftReal(1) / 377, SoftReal::FromBits(0x3ff6, 0xadd5e6323fd48a86)));
static_assert(SameBits(SoftReal(1) / 377 * 377 - 1, SoftReal::FromBits(0xbfbf, kLead)));  // -2^-64

// Random operands that make the rounding work: exponents near each other,
// near the subnormal range and near overflow; significands with long runs
// of ones or zeros, so that results land on and next to ties.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    SoftReal Next()
    {
        std::uint64_t significand = random_();
        switch (random_() % 6) {
        case 0:
            significand = kLead | (random_() % 4);  // a power of two, give or take
            break;
        case 1:
            significand = ~std::uint64_t{0} << (random_() % 64);  // ones, then zeros
            break;
        case 2:
            significand >>= random_() % 64;  // short significand
            break;
        default:
            break;
        }
        int exponent = 0;
        switch (random_() % 5) {
        case 0:
            exponent = static_cast<int>(random_() % 140);  // subnormal and the lowest normals
            break;
        case 1:
            exponent = 0x7fff - 1 - static_cast<int>(random_() % 70);  // near overflow
            break;
        case 2:
            exponent = static_cast<int>(random_() % 0x7fff);
            break;
        default:
            exponent = 16383 - 40 + static_cast<int>(random_() % 80);  // near 1: cancellation, ties
            break;
        }
        if (exponent == 0)
            significand &= ~kLead;  // a subnormal has no leading bit
        else
            significand |= kLead;
        const auto sign = static_cast<std::uint16_t>(random_() % 2 == 0 ? 0 : 0x8000);
        return SoftReal::FromBits(static_cast<std::uint16_t>(sign | exponent), significand);
    }

    // A second operand close to the first, for cancellation and ties.
    SoftReal Near(SoftReal a)
    {
        const int shift = static_cast<int>(random_() % 70);
        const SoftReal delta = SoftReal::FromBits(a.SignExponent(), kLead | random_() % 8) *
                               SoftReal::FromBits(static_cast<std::uint16_t>(16383 - shift), kLead);
        return random_() % 2 == 0 ? a + delta : -a + delta;
    }

private:
    std::mt19937_64 random_;
};

enum class Op { Add, Subtract, Multiply, Divide };

SoftReal Apply(Op op, SoftReal a, SoftReal b)
{
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return {};
}

std::string Hex(SoftReal x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04x:%016llx", x.SignExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

// The same operation by MPFR, emulating the x87 format (64 bits, its
// exponent range, subnormals by mpfr_subnormalize).
SoftReal ByMpfr(Op op, SoftReal a, SoftReal b)
{
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    MPFR_DECL_INIT(x, 64);
    MPFR_DECL_INIT(y, 64);
    MPFR_DECL_INIT(r, 64);
    const auto set = [](mpfr_ptr out, SoftReal v) {
        const int exponent = v.SignExponent() & 0x7fff;
        mpfr_set_uj_2exp(out, v.Significand(), (exponent == 0 ? 1 : exponent) - 16383 - 63, MPFR_RNDN);
        mpfr_setsign(out, out, v.SignBit(), MPFR_RNDN);
    };
    set(x, a);
    set(y, b);
    int ternary = 0;
    switch (op) {
    case Op::Add:
        ternary = mpfr_add(r, x, y, MPFR_RNDN);
        break;
    case Op::Subtract:
        ternary = mpfr_sub(r, x, y, MPFR_RNDN);
        break;
    case Op::Multiply:
        ternary = mpfr_mul(r, x, y, MPFR_RNDN);
        break;
    case Op::Divide:
        ternary = mpfr_div(r, x, y, MPFR_RNDN);
        break;
    }
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    const bool negative = mpfr_signbit(r) != 0;
    SoftReal result;
    if (mpfr_inf_p(r)) {
        result = SoftReal::FromBits(0x7fff, kLead);
    } else if (!mpfr_zero_p(r)) {
        const mpfr_exp_t exponent = mpfr_get_exp(r);
        const bool normal = exponent - 1 + 16383 >= 1;
        mpfr_mul_2si(r, r, normal ? 64 - exponent : 16445, MPFR_RNDN);
        mpfr_abs(r, r, MPFR_RNDN);
        result = SoftReal::FromBits(static_cast<std::uint16_t>(normal ? exponent - 1 + 16383 : 0),
                                    mpfr_get_uj(r, MPFR_RNDN));
    }
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return negative ? -result : result;
}

const Op kOps[] = {Op::Add, Op::Subtract, Op::Multiply, Op::Divide};

TEST(SoftReal, AgreesWithMpfrOnEveryOperation)
{
    Operands operands(20240611);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        const SoftReal a = operands.Next();
        const SoftReal b = i % 2 == 0 ? operands.Next() : operands.Near(a);
        if (a.IsNan() || b.IsNan())
            continue;
        for (const Op op : kOps) {
            const SoftReal expected = ByMpfr(op, a, b);
            const SoftReal actual = Apply(op, a, b);
            if (op == Op::Divide && b.IsZero())
                continue;  // MPFR's signed zero division is not the point here
            ASSERT_TRUE(SameBits(actual, expected) || (actual.IsNan() && expected.IsNan()))
                << Hex(a) << " op" << static_cast<int>(op) << " " << Hex(b) << ": " << Hex(actual) << " expected "
                << Hex(expected);
            ++checked;
        }
    }
    EXPECT_GT(checked, 700000);
}

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
// On x86-64 the reference is the hardware itself.
long double Hardware(SoftReal x)
{
    long double value = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signExponent = x.SignExponent();
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signExponent, sizeof signExponent);
    return value;
}

SoftReal FromHardware(long double x)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, sizeof signExponent);
    return SoftReal::FromBits(signExponent, significand);
}

long double ApplyHardware(Op op, long double x, long double y)
{
    // Kept from the compiler's constant folding, which would not use the x87 unit.
    volatile long double a = x;
    volatile long double b = y;
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return 0;
}

TEST(SoftReal, AgreesWithTheX87Unit)
{
    Operands operands(19780512);
    for (int i = 0; i < 1000000; ++i) {
        const SoftReal a = operands.Next();
        const SoftReal b = i % 2 == 0 ? operands.Next() : operands.Near(a);
        for (const Op op : kOps) {
            const SoftReal expected = FromHardware(ApplyHardware(op, Hardware(a), Hardware(b)));
            const SoftReal actual = Apply(op, a, b);
            ASSERT_TRUE(SameBits(actual, expected) || (actual.IsNan() && expected.IsNan()))
                << Hex(a) << " op" << static_cast<int>(op) << " " << Hex(b) << ": " << Hex(actual) << " expected "
                << Hex(expected);
        }
        ASSERT_EQ(a < b, Hardware(a) < Hardware(b));
        ASSERT_EQ(a == b, Hardware(a) == Hardware(b));
    }
}
#endif

TEST(SoftReal, SpecialValues)
{
    const SoftReal inf = SoftReal(1) / SoftReal(0);
    EXPECT_TRUE(inf.IsInf() && !inf.SignBit());
    EXPECT_TRUE((SoftReal(-1) / SoftReal(0)).SignBit());
    EXPECT_TRUE((inf - inf).IsNan());
    EXPECT_TRUE((inf * 0).IsNan());
    EXPECT_TRUE((SoftReal(1e4932L) * 10).IsInf());
    EXPECT_TRUE((SoftReal(1e-4950L) / 1e10L).IsZero());
    EXPECT_FALSE((SoftReal(5) - SoftReal(5)).SignBit());  // x − x is +0
    EXPECT_TRUE((-SoftReal(0) + -SoftReal(0)).SignBit());
    EXPECT_EQ(std::fabs(SoftReal(-2.5L)), 2.5L);
    EXPECT_EQ(static_cast<long double>(SoftReal(-2.5L)), -2.5L);
    EXPECT_EQ(static_cast<long double>(SoftReal(1e-4950L)), 3 * 0x1p-16445L);
}

}  // namespace
}  // namespace peg
