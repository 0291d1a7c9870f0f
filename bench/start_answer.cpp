// SPDX-License-Identifier: GPL-3.0-or-later
// From starting the program to its answer, for the same input: pegulator-calc
// with the input as arguments against pegulator-replay (the real window,
// offscreen) with the same input pasted and picked, and /bin/true, the least
// a process costs to start and end on this machine. Each iteration starts a
// process and waits for its end, so the time is wall-clock time; the counter
// child_cpu is the CPU time (user and system) the started process used.
#include <sys/resource.h>

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

struct Input {
    std::vector<std::string> arguments;  // after pegulator-calc
    std::string script;                  // for pegulator-replay
};

// One entry on the dBm page, and the whole EIRP/ERP chain.
const Input kInputs[] = {
    {{"dbm", "47"}, "paste Edit23 \"47\"\n"},
    {{"eirp", "RG 213", "144", "--watt", "100", "--laenge", "20", "--gewinn", "10"},
     "pick ComboBox3 10\npaste Edit2 \"100\"\npick ComboBox4 2\npaste Edit3 \"20\"\npaste Edit4 \"10\"\n"},
};

double ChildSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// Runs the program once an iteration and reports the CPU time it used.
void StartAndAnswer(benchmark::State& state, const std::vector<std::string>& argv, const std::string& input,
                    const std::string& answer)
{
    const double before = ChildSeconds();
    for (auto _ : state) {
        const peg::test::Ran ran = peg::test::Run(argv, input);
        if (ran.status != 0 || ran.out.find(answer) == std::string::npos) {
            state.SkipWithError(("no answer from " + argv[0]).c_str());
            break;
        }
    }
    state.counters["child_cpu"] =
        benchmark::Counter((ChildSeconds() - before) * 1e3 / static_cast<double>(state.iterations()));
}

void BM_TrueStartAndEnd(benchmark::State& state) { StartAndAnswer(state, {"/bin/true"}, "", ""); }
BENCHMARK(BM_TrueStartAndEnd)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CalcStartAndAnswer(benchmark::State& state)
{
    const Input& input = kInputs[state.range(0)];
    std::vector<std::string> argv = {PEG_CALC_PATH};
    argv.insert(argv.end(), input.arguments.begin(), input.arguments.end());
    StartAndAnswer(state, argv, "", ": ");
}
BENCHMARK(BM_CalcStartAndAnswer)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReplayStartAndAnswer(benchmark::State& state)
{
    const Input& input = kInputs[state.range(0)];
    StartAndAnswer(state, {PEG_REPLAY_PATH, "--decimal-separator", "."}, input.script, "Label");
}
BENCHMARK(BM_ReplayStartAndAnswer)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
