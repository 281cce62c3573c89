/*
 * Starts a program with its standard streams on pipes and talks to it line by line. `Finish` may
 * be called once: it clears `input_`, which is also how the destructor knows that the child has
 * been waited for and that its id must not be signalled again.
 */
#include "support/child_process.hpp"

#include <csignal>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

ChildProcess::ChildProcess(const std::vector<std::string>& commandLine, const std::filesystem::path& logFile) {
    // A write to a child that has died then fails with an error instead of killing the tests.
    std::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) throw std::runtime_error("No pipes");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    std::vector<char*> arguments;
    for (const std::string& word : commandLine) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    // The child has its own copies. Were its output end left open here, `ReadLine` would never
    // meet the end of the output.
    close(toChild[0]);
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("Can't start " + commandLine[0]);
    input_ = fdopen(toChild[1], "w");
    output_ = fdopen(fromChild[0], "r");
}

ChildProcess::~ChildProcess() {
    if (input_) {
        Signal(SIGKILL);
        Finish();
    }
    std::fclose(output_);
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fprintf(input_, "%s\n", line.c_str());
    std::fflush(input_);
}

std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int c = 0; (c = std::fgetc(output_)) != '\n'; line += static_cast<char>(c)) {
        if (c == EOF) return std::nullopt;
    }
    return line;
}

void ChildProcess::Signal(int number) const { kill(id_, number); }

int ChildProcess::Finish() {
    // Closing comes first: a child that reads to the end of its input would otherwise never exit,
    // nor the wait return.
    std::fclose(std::exchange(input_, nullptr));
    int status = 0;
    waitpid(id_, &status, 0);
    // A death by SIGKILL, number 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Testing
