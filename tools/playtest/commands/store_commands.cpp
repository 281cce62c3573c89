#include <nlohmann/json.hpp>

#include "engine/storage/key_value_store.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

Answer ToJson(const KeyValueStore::Value& value) {
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

const Command kGet("get", [](Driver&, Arguments& arguments, Answer& answer) {
    const auto value = Store().Get(arguments.Rest());
    answer["value"] = value ? ToJson(*value) : nullptr;
});

const Command kSet("set", [](Driver&, Arguments& arguments, Answer&) {
    const std::string key = arguments.Word();
    const Answer value = Answer::parse(arguments.Rest());
    if (value.is_null()) {
        Store().Delete(key);
    } else if (value.is_string()) {
        Store().SetString(key, value);
    } else if (value.is_number_float()) {
        Store().SetFloat(key, value);
    } else if (value.is_number_integer() && value == ToInt(value.get<double>())) {
        Store().SetInt(key, value);
    } else {
        throw std::invalid_argument("expected a 32-bit integer, a float, a string or null");
    }
});

const Command kStore("store", [](Driver&, Arguments&, Answer& answer) {
    answer["values"] = Answer::object();
    for (const auto& [key, value] : Store().All()) answer["values"][key] = ToJson(value);
});

}  // namespace
}  // namespace Playtest
