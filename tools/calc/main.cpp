// SPDX-License-Identifier: GPL-3.0-or-later
// pegulator-calc: the window's pages from the command line, digit for digit.
// `pegulator-calc --help` says how.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "command_line.h"
#include "run.h"

namespace peg::cli {

namespace {

// Turns the program's words into a single run or, with --stdin, one run for each usable input
// line, and folds the outcomes into an exit status. Main parses the words, answers usage errors,
// help and version itself, and passes the rest to RunOnce or RunLines. RunLines parses the shared
// words again together with those of each line. Results go to stdout and messages to stderr, with
// stdout flushed in between so that both keep their order on a shared terminal.
void Write(const std::string& text, std::FILE* stream) { std::fwrite(text.data(), 1, text.size(), stream); }

int ReportUsage(const UsageError& error, const std::string& prefix)
{
    Write(prefix + error.message + "\n", stderr);
    return kUsage;
}

int RunOnce(const Request& request, std::optional<int> line, const std::string& prefix)
{
    const Outcome outcome = Execute(request);
    Write(request.json ? ResultJson(*request.page, outcome, line) : ResultLines(outcome), stdout);
    std::fflush(stdout);
    Write(MessageLines(outcome, prefix), stderr);
    return outcome.status;
}

// The worst of two statuses: a usage error, then a fault, then a warning.
int Worse(int a, int b)
{
    // The order of this list is the ranking: kWarned with kFaulted gives kFaulted, because
    // kFaulted is tested first.
    for (const int status : {kUsage, kFaulted, kWarned})
        if (a == status || b == status)
            return status;
    return kCalculated;
}

// Each line of standard input is one run of the given words and its own.
int RunLines(const std::vector<std::string>& words)
{
    std::vector<std::string> prefix;
    // Without --stdin the shared words parse as an ordinary run, so fromStdin in a line's request
    // can only come from the line itself.
    for (const std::string& word : words)
        if (word != "--stdin")
            prefix.push_back(word);

    // Looked up in the words because a line that fails to parse yields no Request to ask.
    const bool json = std::find(prefix.begin(), prefix.end(), "--json") != prefix.end();
    int status = kCalculated;
    int number = 0;
    bool first = true;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, stdin)) >= 0) {
        std::string line(buffer, static_cast<std::size_t>(length));
        // Counted before blank lines and # lines are skipped, so a run after one of each is
        // reported as "Zeile 3".
        ++number;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.pop_back();
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#')
            continue;

        const std::string where = "Zeile " + std::to_string(number) + ": ";
        auto split = SplitLine(line);
        std::variant<Request, UsageError> parsed = UsageError{};
        if (auto* lineWords = std::get_if<std::vector<std::string>>(&split)) {
            std::vector<std::string> all = prefix;
            all.insert(all.end(), lineWords->begin(), lineWords->end());
            parsed = ParseWords(all);
            if (const auto* request = std::get_if<Request>(&parsed);
                request && (request->fromStdin || request->help || request->version))
                parsed = UsageError{"--stdin, --help und --version gehören nicht in eine Zeile"};
        } else {
            parsed = std::get<UsageError>(split);
        }

        // Text blocks are separated by an empty line; JSON has one line a run.
        if (!first && !json)
            Write("\n", stdout);
        first = false;
        if (const auto* error = std::get_if<UsageError>(&parsed)) {
            // A line with a usage error still gets its JSON object, so the output keeps one object
            // for each run.
            if (json)
                Write("{\"line\":" + std::to_string(number) + ",\"usage\":" + JsonString(error->message) + "}\n",
                      stdout);
            std::fflush(stdout);
            status = Worse(status, ReportUsage(*error, where));
            continue;
        }
        status = Worse(status, RunOnce(std::get<Request>(parsed), number, where));
    }
    // getline allocates and grows the buffer with malloc and realloc, so it is released with free,
    // once after the loop.
    std::free(buffer);
    return status;
}

int Main(const std::vector<std::string>& words)
{
    const auto parsed = ParseWords(words);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        ReportUsage(*error, "pegulator-calc: ");
        // The page's first name goes into the hint, for example "spannung --help"; without a known
        // page it is just "--help".
        Write("Hilfe: pegulator-calc " + (error->page ? error->page->names.front() + " " : std::string()) + "--help\n",
              stderr);
        return kUsage;
    }
    const auto& request = std::get<Request>(parsed);
    if (request.help) {
        Write(request.page ? PageHelp(*request.page) : OverviewHelp(), stdout);
        return kCalculated;
    }
    if (request.version) {
        Write("pegulator-calc " PEGULATOR_VERSION "\n", stdout);
        return kCalculated;
    }
    if (request.fromStdin)
        return RunLines(words);
    return RunOnce(request, std::nullopt, "");
}

}  // namespace

}  // namespace peg::cli

int main(int argc, char* argv[]) { return peg::cli::Main({argv + 1, argv + argc}); }
