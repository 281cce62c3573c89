/*
 * Drives the playtest program as a child process, one line out and one line back. Write starts the
 * child on the first command, Answer reads the reply, Send parses it, and Do and Try decide
 * whether a refusal throws; the widget helpers go through Do. Send remembers refusals in
 * commandFailed_, from which Quit knows the exit status to expect. Without a child, Quit does
 * nothing and the next Write starts one on the same data directory.
 */
#include "support/scenario.hpp"

#include <csignal>

#include <fmt/format.h>

#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"

namespace Testing {

using Engine::DataNode;

namespace {

// The min keeps the subtraction from wrapping: a log of 100 bytes starts at 0, one of 10000 at
// 4000.
std::string Tail(const std::string& log) { return log.substr(log.size() - std::min<std::size_t>(log.size(), 6000)); }

}  // namespace

void Scenario::TearDown() {
    // Quitting first lets the scan below see what the game logs on its way out.
    Quit();
    if (expectErrors) return;
    for (const std::string& line : Engine::Split(LogText(), '\n')) {
        if (line.starts_with("error: ")) FAIL() << "The game logged an " << line;
    }
}

void Scenario::Write(const std::string& command) {
    if (!process_) {
        std::vector<std::string> line{Engine::Files::ProgramDirectory() / "playtest", "--data-dir",
                                      dataDirectory.Path()};
        line.insert(line.end(), options.begin(), options.end());
        process_.emplace(line, logDirectory_.Path() / "log");
        commandFailed_ = false;
    }
    process_->WriteLine(command);
}

std::string Scenario::Answer(const std::string& command) {
    Write(command);
    const auto answer = process_->ReadLine();
    if (!answer) throw std::runtime_error("The game died on \"" + command + "\":\n" + Tail(LogText()));
    return *answer;
}

DataNode Scenario::Send(const std::string& command) {
    const DataNode parsed = DataNode::Parse(Answer(command), command);
    commandFailed_ = commandFailed_ || !parsed.Get<bool>("ok");
    return parsed;
}

DataNode Scenario::Do(const std::string& command) {
    const DataNode answer = Send(command);
    if (answer.Get<bool>("ok")) return answer;
    throw std::runtime_error(command + ": " + answer.Get<std::string>("error") + "\n" + Tail(LogText()));
}

bool Scenario::Try(const std::string& command) { return Send(command).Get<bool>("ok"); }

void Scenario::Run(std::string_view commands) {
    // A command that holds a semicolon of its own must go through Do, as in OwnCars.
    for (const auto& command : Engine::Split(commands, ';')) Do(std::string(Engine::Trim(command)));
}

std::vector<DataNode> Scenario::Widgets(const std::string& name) {
    std::vector<DataNode> named;
    for (const DataNode& widget : Do("ui")["widgets"].Rows()) {
        if (widget.Get<std::string>("name") == name) named.push_back(widget);
    }
    return named;
}

std::string Scenario::Text(const std::string& name, int index) {
    const auto widgets = Widgets(name);
    if (index >= std::ssize(widgets)) throw std::runtime_error(name + " is not visible");
    return widgets[index].Get<std::string>("text");
}

bool Scenario::IsTappable(const std::string& name, int index) {
    const auto widgets = Widgets(name);
    return index < std::ssize(widgets) && widgets[index].Get<bool>("tappable");
}

// Entries follow one another with no separator, so after its first byte the header has one byte
// for each entry's length. For a count of 3 the entries have 15, 12 and 12 characters, and the
// header is the bytes 3, 15, 12, 12.
void Scenario::OwnCars(int count) {
    std::string header = "\3";
    std::string entries = "0;-999;-1;-1;-1";
    header += static_cast<char>(entries.size());
    for (int paint = 0; paint < count - 1; ++paint) {
        const std::string entry = fmt::format("0;{};-1;-1;-1", paint);
        header += static_cast<char>(entry.size());
        entries += entry;
    }
    Do(fmt::format("set CarList \"{}|{}\"", Engine::EncodeBase64(header), entries));
}

void Scenario::Quit() {
    if (!process_) return;
    EXPECT_EQ(process_->Finish(), commandFailed_ ? 1 : 0) << Tail(LogText());
    EXPECT_THAT(LogText(), ::testing::Not(::testing::HasSubstr("Sanitizer")));
    process_.reset();
}

void Scenario::Kill() { process_.reset(); }

void Scenario::DoUntilKilled(const std::string& command) {
    Write(command);
    const auto answer = process_->ReadLine();
    const int status = process_->Finish();
    // Reset before the throw, so that TearDown does not hold status 137 against the 0 or 1 that
    // Quit expects.
    process_.reset();
    if (answer || status != 128 + SIGKILL) {
        throw std::runtime_error(command + " was not killed: " + answer.value_or("it crashed") + "\n" +
                                 Tail(LogText()));
    }
}

std::string Scenario::LogText() const {
    const auto file = logDirectory_.Path() / "log";
    return std::filesystem::exists(file) ? Engine::Files::Read(file) : "";
}

}  // namespace Testing
