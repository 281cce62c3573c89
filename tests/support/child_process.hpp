#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// A program with pipes to its standard input and output. If it still runs at the end, it is killed outright.
class ChildProcess {
public:
    /// Its standard error is appended to `logFile`.
    ChildProcess(const std::vector<std::string>& commandLine, const std::filesystem::path& logFile);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// None at the end of its output.
    std::optional<std::string> ReadLine();
    void Signal(int number) const;
    /// Closes its input and waits for its exit status; a death by signal is 128 plus the signal's number.
    int Finish();

private:
    pid_t id_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

}  // namespace Testing
