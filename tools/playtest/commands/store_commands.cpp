/*
 * Reads, writes and lists the key-value store as JSON, and can keep a journal of it. ToJson serves
 * the single lookup, the full listing and the journal alike. Once started, the journal belongs to
 * the runtime and writes on its destruction stage without further commands.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "playtest/command.hpp"
#include "playtest/driver.hpp"

namespace Playtest {
namespace {

Answer ToJson(const KeyValueStore::Value& value) {
    return std::visit([](const auto& held) { return Answer(held); }, value);
}

Answer WholeStore() {
    Answer values = Answer::object();
    for (const auto& [key, value] : Store().All()) values[key] = ToJson(value);
    return values;
}

/// Notes the whole store and the dioramas' progress in a file, a line each time they have changed, just before the
/// change is committed. After a kill the store must therefore be that of the last line or of the one before it.
class Journal : public Owner {
public:
    explicit Journal(const std::string& path) : file_(path) {
        if (!file_) throw std::runtime_error("cannot write " + path);
        // Writes a first line even for an empty store, since an unset noted_ equals no map.
        Note();
        Runtime::Current().On(Stage::Destruction).Connect(*this, &Journal::Note);
    }

private:
    void Note() {
        const std::string dioramas = Game::GameSave::GetString("DioramaSave", "");
        if (noted_ == Store().All() && notedDioramas_ == dioramas) return;
        noted_ = Store().All();
        notedDioramas_ = dioramas;
        const Answer line{{"seconds", Time::Now(TimeBase::Real)}, {"store", WholeStore()}, {"dioramas", dioramas}};
        // The flush at the end of the line hands it to the system at once, so a kill of this
        // process cannot lose it.
        file_ << line.dump() << std::endl;
    }

    std::ofstream file_;
    std::optional<std::map<std::string, KeyValueStore::Value, std::less<>>> noted_;
    std::string notedDioramas_;
};

const Command kGet("get", [](Driver&, Arguments& arguments, Answer& answer) {
    const auto value = Store().Get(arguments.Rest());
    answer["value"] = value ? ToJson(*value) : nullptr;
});

const Command kSet("set", [](Driver&, Arguments& arguments, Answer&) {
    const std::string key = arguments.Word();
    // Malformed JSON throws here, before the store is touched. A string needs its quotes, and null
    // deletes the key.
    const Answer value = Answer::parse(arguments.Rest());
    if (value.is_null()) {
        Store().Delete(key);
    } else if (value.is_string()) {
        Store().SetString(key, value);
    } else if (value.is_number_float()) {
        Store().SetFloat(key, value);
    } else if (value.is_number_integer() && value == ToInt(value.get<double>())) {
        // 5 is stored as an integer but 5.0 as a float, by how it is written. An integer that
        // ToInt changes falls through to the throw, as do booleans, arrays and objects.
        Store().SetInt(key, value);
    } else {
        throw std::invalid_argument("expected a 32-bit integer, a float, a string or null");
    }
});

const Command kStore("store", [](Driver&, Arguments&, Answer& answer) { answer["values"] = WholeStore(); });

const Command kJournal("journal", [](Driver&, Arguments& arguments, Answer&) {
    Runtime::Current().Provide(std::make_shared<Journal>(arguments.Rest()));
});

}  // namespace
}  // namespace Playtest
