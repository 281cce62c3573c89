/*
 * Turns the progress into JSON text and back through one table of keys and members. `Load` brings
 * only the diorama index into range before announcing it; the other numbers are bounded by the
 * caller, since their limits depend on the configuration.
 */
#include "game/meta/diorama/diorama_save.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/data_node.hpp"
#include "game/meta/runtime/game_save.hpp"

namespace Game {
namespace {

// A member must be listed here to be kept at all, and a changed key loses the value saved under
// the old one.
constexpr std::pair<const char*, int DioramaSave::*> kMembers[] = {
    {"currentDiorama", &DioramaSave::currentDiorama},
    {"currentLevel", &DioramaSave::currentLevel},
    {"currentLevelBuildPoints", &DioramaSave::currentLevelBuildPoints},
    {"currentStep", &DioramaSave::currentStep},
    {"freeDioramaTotalSteps", &DioramaSave::freeDioramaTotalSteps},
};

}  // namespace

void DioramaSave::SetCurrentDiorama(int index) {
    currentDiorama = index;
    CurrentDioramaChanged.Emit(index);
}

void DioramaSave::Load(int dioramaCount) {
    if (GameSave::HasKey(SaveName)) {
        try {
            const DataNode saved = DataNode::Parse(GameSave::GetString(SaveName), SaveName);
            // Members are assigned one by one, so those read before an error keep their loaded
            // values.
            for (const auto& [key, member] : kMembers) this->*member = saved.Get(key, this->*member);
        } catch (const DataError& error) {
            Log::Error("The dioramas' progress can't be read in full: {}", error.what());
        }
    }
    Bound(currentDiorama, 0, dioramaCount - 1, "currentDiorama");
    CurrentDioramaChanged.Emit(currentDiorama);
}

void DioramaSave::Save() const {
    std::string text;
    for (const auto& [key, member] : kMembers) {
        text += fmt::format("{}\n    \"{}\": {}", text.empty() ? '{' : ',', key, this->*member);
    }
    GameSave::SetString(SaveName, text + "\n}");
}

void DioramaSave::Bound(int& value, int least, int most, const char* name) {
    // `most` must not be below `least`, so `Load` needs at least one diorama.
    const int bounded = std::clamp(value, least, most);
    if (bounded != value) Log::Error("The dioramas' saved {} is {}, out of range; {} is used.", name, value, bounded);
    value = bounded;
}

}  // namespace Game
