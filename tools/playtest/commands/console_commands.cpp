/*
 * Runs, reads and sets debug bindings by name. The command first waits for the bindings if there
 * are none yet, then looks up the member and visits its control: an action is run, a field is set
 * if a value follows and then read. `FromJson` and `ToJson` translate by the field's type.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/debug/debug_bindings.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

constexpr double kLoadingSeconds = 30;

bool FromJson(const Answer& json, const DebuggableField<bool>&) { return json.get<bool>(); }

template <class Number>
Number FromJson(const Answer& json, const DebuggableField<Number>& field) {
    const auto value = json.get<double>();
    // Checked before the cast, since a double that doesn't fit an integer type has no defined
    // result there.
    if (value < field.min || value > field.max) {
        throw std::invalid_argument(fmt::format("expected a number from {} to {}", field.min, field.max));
    }
    // An integer field loses the fraction: 2.7 becomes 2.
    return static_cast<Number>(value);
}

Color FromJson(const Answer& json, const DebuggableField<Color>&) {
    // `at` throws on fewer than three numbers; without a fourth, alpha is 1.
    if (json.is_array()) return {json.at(0), json.at(1), json.at(2), json.size() > 3 ? json[3].get<float>() : 1};
    if (const auto color = Color::Parse(json.get<std::string>())) return *color;
    throw std::invalid_argument("expected \"#RRGGBB\" or [r, g, b]");
}

Answer ToJson(const auto& value) { return value; }

Answer ToJson(const Color& color) { return {color.r, color.g, color.b, color.a}; }

Answer Drive(const DebuggableAction& action, Arguments& arguments) {
    if (!arguments.IsEmpty()) throw std::invalid_argument("an action takes no value");
    action();
    return nullptr;
}

template <class T>
Answer Drive(const DebuggableField<T>& field, Arguments& arguments) {
    // The value is parsed as JSON, so a colour's name needs its quotes: "#FF8000".
    if (!arguments.IsEmpty()) field.set(FromJson(Answer::parse(arguments.Rest()), field));
    // Read back after the setter has run, so the answer is what the field then holds.
    return ToJson(field.get());
}

const Command kConsole("console", [](Driver& driver, Arguments& arguments, Answer& answer) {
    const std::string member = arguments.Word();
    const auto isOffered = [] { return !Service<DebugBindings>().All().empty(); };
    if (!isOffered()) {
        // The bindings come with the main scene, and the runner that most of them need starts a little later.
        driver.RunUntil(isOffered, kLoadingSeconds);
        for (int frame = 0; frame < 2; ++frame) driver.RunFrame();
    }
    const DebugBinding* binding = Service<DebugBindings>().Find(member);
    if (!binding) throw std::invalid_argument("no such member: " + member);
    answer["value"] = std::visit([&](const auto& control) { return Drive(control, arguments); }, binding->control);
});

}  // namespace
}  // namespace Playtest
