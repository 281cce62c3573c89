/*
 * Runs a program as a child process and trades lines with it over one socket pair, whose far end
 * is both its standard input and output. Received bytes gather in a buffer until a whole line is
 * there. Ending goes in steps: the input is shut, output is drained until a deadline, and a child
 * still running after that is killed; the destructor goes through these and reaps the child.
 */
#include "platform/desktop/helper_process.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Platform {
namespace {

constexpr auto kPatienceAtTheEnd = std::chrono::milliseconds(500);

// Rounds up, since poll with 0 would not wait: 0.4 ms left becomes 1. A past deadline gives 0, not
// a negative number, which poll takes as no limit.
int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

HelperProcess::HelperProcess(const std::filesystem::path& program) {
    int ends[2] = {-1, -1};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket for a helper");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // What it might say is of no use to the player, and must not mix with what this program says.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Nor may it hold any file of this program's open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string name = program.string();
    char* arguments[] = {name.data(), nullptr};
    const int failed = posix_spawn(&id_, name.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a copy of the far end, reading would never see the child's output
    // end.
    close(ends[1]);
    socket_ = ends[0];
    if (failed) {
        // A throwing constructor runs no destructor, so the socket is closed here.
        close(socket_);
        throw std::runtime_error("cannot start " + name);
    }
}

void HelperProcess::EndInput() {
    // A repeated call must not move the deadline, so the wait counts from the first one.
    if (deadline_) return;
    shutdown(socket_, SHUT_WR);
    deadline_ = std::chrono::steady_clock::now() + kPatienceAtTheEnd;
}

void HelperProcess::Kill() {
    kill(id_, SIGKILL);
    EndInput();
    // Replaces the later deadline that EndInput sets, so the destructor does not wait out the
    // usual patience.
    deadline_ = std::chrono::steady_clock::now();
}

HelperProcess::~HelperProcess() {
    EndInput();
    // Its output ends as it does.
    while (ReadLine(*deadline_)) {
    }
    close(socket_);
    int status = 0;
    // 0 means the child still runs; if it has ended, this call reaps it.
    if (waitpid(id_, &status, WNOHANG) == 0) {
        kill(id_, SIGKILL);
        waitpid(id_, &status, 0);
    }
}

bool HelperProcess::WriteLine(std::string_view line) {
    const std::string text = std::string(line) + '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        // A helper that has gone must not end this process with a broken pipe.
        const ssize_t count = send(socket_, text.data() + written, text.size() - written, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::optional<std::string> HelperProcess::ReadLine(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        // Lines already buffered are returned even past the deadline; text without a final newline
        // never is.
        if (const std::size_t end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        pollfd ready{.fd = socket_, .events = POLLIN};
        const int polled = poll(&ready, 1, MillisecondsUntil(deadline));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return std::nullopt;
        std::array<char, 256> buffer;
        const ssize_t count = read(socket_, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        unread_.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace Platform
