// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program with a given standard input and collects what it writes:
// for the tests and benchmarks that drive pegulator-calc and
// pegulator-replay as a user's shell does.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace peg::test {

struct Ran {
    int status = -1;  // the exit status, or -1 when it did not exit
    std::string out;
    std::string err;
};

// Standard input, output and error go through files in $TMPDIR, so that no
// pipe can fill up while the child waits for its reader.
class TempFile {
public:
    explicit TempFile(const std::string& contents = "")
    {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/pegulator-XXXXXX";
        const int fd = mkstemp(path_.data());
        if (fd < 0)
            throw std::runtime_error("cannot make a file in " + path_);
        if (!contents.empty() && write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size()))
            throw std::runtime_error("cannot write " + path_);
        close(fd);
    }
    ~TempFile() { unlink(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& Path() const { return path_; }
    std::string Contents() const
    {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::string path_;
};

inline int Spawn(const std::vector<std::string>& argv, const std::string& in, const std::string& out,
                 const std::string& err)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_TRUNC, 0);
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + argv[0]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline Ran Run(const std::vector<std::string>& argv, const std::string& input = "")
{
    const TempFile in(input), out, err;
    Ran ran;
    ran.status = Spawn(argv, in.Path(), out.Path(), err.Path());
    ran.out = out.Contents();
    ran.err = err.Contents();
    return ran;
}

}  // namespace peg::test
