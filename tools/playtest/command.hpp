#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Playtest {

class Driver;

/// The members of a command's answer, beside "ok".
using Answer = nlohmann::ordered_json;

/// The words after a command's name, taken from the left. A missing or malformed one throws.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    bool IsEmpty() const { return rest_.empty(); }
    std::string Word();
    double Number();
    double NumberOr(double fallback) { return IsEmpty() ? fallback : Number(); }
    /// Everything that is left, such as a JSON value or a path with spaces.
    std::string Rest();

private:
    std::string_view rest_;
};

/// One command of the protocol. Defining a `Command` at namespace scope adds it. It fails by throwing.
class Command {
public:
    using Handler = void (*)(Driver&, Arguments&, Answer&);

    Command(std::string_view name, Handler handler);
};

struct Reply {
    bool ok;
    std::string json;
};

/// Runs one line. A comment or an empty line has no reply.
std::optional<Reply> Execute(Driver& driver, std::string_view line);

}  // namespace Playtest
