// SPDX-License-Identifier: GPL-3.0-or-later
// The working-precision primitives every recalculation is built from. The
// same file runs in pegulator-bench (x87 arithmetic on x86-64) and in
// pegulator-bench-soft (the software arithmetic), so the two can be set side
// by side operation by operation.
#include <benchmark/benchmark.h>

#include "core/number.h"
#include "core/text.h"

namespace peg {
namespace {

template <class Operation>
void Run(benchmark::State& state, Operation operation)
{
    Real a = 1234.5678L;
    Real b = 0.0123L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(operation(a, b));
    }
}

void BM_Add(benchmark::State& state)
{
    Run(state, [](Real a, Real b) { return a + b; });
}
void BM_Multiply(benchmark::State& state)
{
    Run(state, [](Real a, Real b) { return a * b; });
}
void BM_Divide(benchmark::State& state)
{
    Run(state, [](Real a, Real b) { return a / b; });
}
void BM_Sqrt(benchmark::State& state)
{
    Run(state, [](Real a, Real) { return Sqrt(a); });
}
void BM_Ln(benchmark::State& state)
{
    Run(state, [](Real a, Real) { return Ln(a); });
}
void BM_Exp(benchmark::State& state)
{
    Run(state, [](Real, Real b) { return Exp(b); });
}
void BM_Store(benchmark::State& state)
{
    Run(state, [](Real a, Real) { return Store(a); });
}
void BM_FixedTextBelow10(benchmark::State& state)
{
    Run(state, [](Real, Real b) { return FixedText(b, 3, 2); });
}
BENCHMARK(BM_Add);
BENCHMARK(BM_Multiply);
BENCHMARK(BM_Divide);
BENCHMARK(BM_Sqrt);
BENCHMARK(BM_Ln);
BENCHMARK(BM_Exp);
BENCHMARK(BM_Store);
BENCHMARK(BM_FixedTextBelow10);

}  // namespace
}  // namespace peg
