#include "game/meta/runtime/game_save.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/background_file.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/key_value_store.hpp"

namespace Game {
namespace {

constexpr const char* kFileName = "game_data.json";

/// One table: parallel arrays in the order of first writing, as the file has them.
template <class T>
struct JsonData {
    std::vector<std::string> keys;
    std::vector<T> values;

    T* Find(std::string_view key) {
        const auto found = std::ranges::find(keys, key);
        return found == keys.end() ? nullptr : &values[found - keys.begin()];
    }

    void Set(std::string_view key, T value) {
        if (T* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        keys.emplace_back(key);
        values.push_back(std::move(value));
    }

    void Read(const DataNode& table) {
        keys = table["keys"].AsList<std::string>();
        values = table["values"].AsList<T>();
        if (keys.size() != values.size()) table.Fail("keys and values differ in number");
    }

    nlohmann::ordered_json ToJson() const { return {{"keys", keys}, {"values", values}}; }
};

struct DataObject {
    JsonData<int> intData;
    JsonData<float> floatData;
    JsonData<std::string> stringData;
};

/// None when the file is there but can't be read, which is logged: it is no damage, and is left as it is.
std::optional<DataObject> Load(const std::filesystem::path& file) {
    if (file.empty()) return DataObject{};
    std::string text;
    try {
        // One byte more than is taken tells a file too long, which is never read whole.
        text = Files::Read(file, GameSave::kMostBytes + 1);
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return DataObject{};
        Log::Error("The meta save can't be read, so it is left as it is and nothing is saved to it: {}", error.what());
        return std::nullopt;
    }
    try {
        if (text.size() > GameSave::kMostBytes) {
            throw std::length_error(fmt::format("{} is longer than {} bytes", kFileName, GameSave::kMostBytes));
        }
        const DataNode root = DataNode::Parse(text, kFileName);
        DataObject data;
        data.intData.Read(root["intData"]);
        data.floatData.Read(root["floatData"]);
        data.stringData.Read(root["stringData"]);
        return data;
    } catch (const std::exception& error) {
        Log::Error("The meta save is damaged and is set aside: {}", error.what());
        Log::Guard([&] { Files::SetAside(file); });
        return DataObject{};
    }
}

/// Empty when the application has no data directory.
std::filesystem::path FilePath() {
    const std::filesystem::path& directory = Runtime::Current().Options().dataDirectory;
    return directory.empty() ? directory : directory / kFileName;
}

struct SaveState {
    std::optional<DataObject> data;  ///< Loaded on first use.
    /// The file could not be read, so what is held here is not what it holds, and must never replace it.
    bool fileRefused = false;
    bool needsSave = false;
    bool writeFailing = false;  ///< Since the last write that failed, none has succeeded; the next failure is no news.
    std::optional<BackgroundFile> file;  ///< Made on first save.
};

DataObject& Data() {
    SaveState& state = Service<SaveState>();
    if (!state.data) {
        state.data = Load(FilePath());
        state.fileRefused = !state.data;
        if (state.fileRefused) state.data.emplace();
    }
    return *state.data;
}

void WriteSucceeded() { Service<SaveState>().writeFailing = false; }

/// Logs it unless the last write failed too, and leaves the changes for the next timed save.
void WriteFailed(const std::exception& error) {
    SaveState& state = Service<SaveState>();
    if (!std::exchange(state.writeFailing, true)) Log::Exception(error);
    state.needsSave = true;
}

Task<> AwaitWrite(Task<> written) {
    try {
        co_await written;
        WriteSucceeded();
    } catch (const std::exception& error) {
        WriteFailed(error);
    }
}

template <class T>
void Write(JsonData<T>& table, std::string_view key, T value) {
    table.Set(key, std::move(value));
    Service<SaveState>().needsSave = true;
}

/// The file's text, or empty when the application has no data directory or the file may not be written.
std::string Serialized() {
    SaveState& state = Service<SaveState>();
    Data();
    if (state.fileRefused) return {};
    if (!state.file) {
        const std::filesystem::path file = FilePath();
        if (file.empty()) return {};
        state.file.emplace(file);
    }
    const nlohmann::ordered_json document{{"intData", Data().intData.ToJson()},
                                          {"floatData", Data().floatData.ToJson()},
                                          {"stringData", Data().stringData.ToJson()}};
    state.needsSave = false;
    return document.dump(4, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void GameSave::Create() {
    SaveState& state = Service<SaveState>();
    // The file object stays, so that a write still under way is never overlapped.
    state.data.reset();
    state.fileRefused = false;
    state.needsSave = false;
    SceneObject& object = AddObject("GameSave");
    object.KeepAcrossScenes();
    object.Add<GameSave>().order = std::numeric_limits<int>::max();
}

bool GameSave::HasKey(std::string_view key) {
    return Store().HasKey(key) || Data().intData.Find(key) || Data().floatData.Find(key) || Data().stringData.Find(key);
}

int GameSave::GetInt(std::string_view key, int defaultValue) {
    const int* value = Data().intData.Find(key);
    return value ? *value : Store().GetInt(key, defaultValue);
}

float GameSave::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Data().floatData.Find(key);
    return value ? *value : Store().GetFloat(key, defaultValue);
}

std::string GameSave::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* value = Data().stringData.Find(key);
    return value ? *value : Store().GetString(key, defaultValue);
}

void GameSave::SetInt(std::string_view key, int value) { Write(Data().intData, key, value); }

void GameSave::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) return Log::Error("Cannot save {} under \"{}\"", value, key);
    Write(Data().floatData, key, value);
}

void GameSave::SetString(std::string_view key, std::string value) { Write(Data().stringData, key, std::move(value)); }

void GameSave::Save() {
    std::string text = Serialized();
    if (!text.empty()) AwaitWrite(Service<SaveState>().file->Write(std::move(text)));
}

void GameSave::SaveAndWait() {
    const std::string text = Serialized();
    if (text.empty()) return;
    try {
        Service<SaveState>().file->WriteNow(text);
        WriteSucceeded();
    } catch (const std::exception& error) {
        WriteFailed(error);
    }
}

void GameSave::Reset() {
    Store().DeleteAll();
    Data() = {};
}

void GameSave::OnLateFrame() {
    timeSinceLastSave_ += Time::Delta(TimeBase::Unscaled);
    if (!Service<SaveState>().needsSave || timeSinceLastSave_ < kAutoSaveInterval) return;
    timeSinceLastSave_ = 0;
    Save();
}

void GameSave::OnPause(bool paused) {
    if (!paused) return;
    // Under an overlay such as a full-screen ad the game stays in sight and its frames go on, so none waits for the
    // disk.
    Runtime::Current().IsInBackground() ? SaveAndWait() : Save();
}

}  // namespace Game
