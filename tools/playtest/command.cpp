/*
 * Turns a line of text into a call and a JSON reply. `Command` objects put their handlers into a
 * shared map as they are constructed; `Execute` looks up the first word there and passes on the
 * rest. What a handler throws becomes the reply's error.
 */
#include "playtest/command.hpp"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"

namespace Playtest {
namespace {

// Built on first use, so it is there for whichever file's `Command` is constructed first.
std::map<std::string, Command::Handler>& Handlers() {
    static std::map<std::string, Command::Handler> handlers;
    return handlers;
}

}  // namespace

Arguments::Arguments(std::string_view text) : rest_(Engine::Trim(text)) {}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    const std::string word(rest_.substr(0, rest_.find_first_of(" \t")));
    // From "play 3 sell", the first call answers "play" and leaves "3 sell".
    rest_ = Engine::Trim(rest_.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    const auto number = Engine::ParseNumber<double>(word);
    if (!number) throw std::invalid_argument("not a number: " + word);
    return *number;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(rest_, {}));
}

Command::Command(std::string_view name, Handler handler) { Handlers().emplace(name, handler); }

std::optional<Reply> Execute(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    if (arguments.IsEmpty() || Engine::Trim(line).starts_with('#')) return std::nullopt;
    Answer answer{{"ok", true}};
    try {
        const std::string name = arguments.Word();
        const auto handler = Handlers().find(name);
        if (handler == Handlers().end()) throw std::invalid_argument("unknown command: " + name);
        handler->second(driver, arguments, answer);
    } catch (const std::exception& error) {
        // Replaces whatever the handler had answered before it threw.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without `replace`, text that isn't valid UTF-8 would make `dump` throw, outside the `try`.
    return Reply{answer["ok"].get<bool>(), answer.dump(-1, ' ', false, Answer::error_handler_t::replace)};
}

}  // namespace Playtest
