#include "sdk/services/analytics/analytics_database.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/foundation/json_members.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using namespace JsonMembers;

void LogFailure(const char* message) {
    LoggerFactory::Create<AnalyticsDatabase>()->LogError(message, std::current_exception());
}

LevelAnalytics ReadLevel(const Json& json) {
    return {Value<int>(json, "Attempts").value_or(0), Value<int>(json, "PreviousWins").value_or(0),
            Value<bool>(json, "LastTryWins").value_or(false), Value<std::int64_t>(json, "StartedAt"),
            Value<std::int64_t>(json, "CompletedAt")};
}

}  // namespace

AnalyticsDatabase::AnalyticsDatabase() : file_(IFileSystem::Default(), kFilePath) {
    if (IFileSystem::Default().FileExists(file_.Path())) {
        LoadFile();
    } else if (Store().HasKey(kLegacyKey)) {
        Detach(MigrateLegacyCopy());
    }
}

void AnalyticsDatabase::Save() { Write(); }

void AnalyticsDatabase::LoadFile() {
    std::string text;
    try {
        text = IFileSystem::Default().ReadTextFile(file_.Path(), TargetDirectory::None());
    } catch (const FileOperationException&) {
        return LogFailure("Error reading from file");
    }
    // The next save would replace it, so the damaged text is kept beside it.
    if (!Populate(text)) Engine::Log::Guard([&] { Engine::Files::SetAside(file_.Path()); });
}

Task<> AnalyticsDatabase::MigrateLegacyCopy() {
    Populate(Store().GetString(kLegacyKey));
    const bool written = co_await Write();
    try {
        if (written) Store().Delete(kLegacyKey);
    } catch (const std::exception&) {
        LogFailure("Error deleting player prefs key");
    }
}

bool AnalyticsDatabase::Populate(const std::string& text) {
    try {
        const Json json = ParseJson(text);
        levelHistory.currentLevelId = Value<int>(json, "CurrentLevelId").value_or(0);
        for (const Json& level : Elements(json, "Levels")) {
            levelHistory.levels[level.at("LevelId").get<int>()] = ReadLevel(level);
        }
        adsHistory.interstitialAdsWatched = Value<int>(json, "InterstitialAdsWatched").value_or(0);
        adsHistory.rewardedAdsWatched = Value<int>(json, "RewardedAdsWatched").value_or(0);
        if (const Json* properties = Find(json, "UserProperties")) properties->get_to(userProperties.values);
        return true;
    } catch (const std::exception&) {
        LogFailure("Error error populating object from json");
        return false;
    }
}

std::string AnalyticsDatabase::Serialize() const {
    Json levels = Json::array();
    for (const auto& [levelId, level] : levelHistory.levels) {
        levels.push_back({{"LevelId", levelId},
                          {"Attempts", level.attempts},
                          {"PreviousWins", level.previousWins},
                          {"LastTryWins", level.lastTryWins},
                          {"StartedAt", OrNull(level.startedAt)},
                          {"CompletedAt", OrNull(level.completedAt)}});
    }
    const Json json{{"CurrentLevelId", levelHistory.currentLevelId},
                    {"Levels", std::move(levels)},
                    {"InterstitialAdsWatched", adsHistory.interstitialAdsWatched},
                    {"RewardedAdsWatched", adsHistory.rewardedAdsWatched},
                    {"UserProperties", userProperties.values}};
    return json.dump();
}

Task<bool> AnalyticsDatabase::Write() {
    try {
        const Task<> write = file_.Write(Serialize());
        co_await write;
        co_return true;
    } catch (const std::exception&) {
        LogFailure("Error saving AnalyticsDatabase");
    }
    co_return false;
}

}  // namespace ZizudaRovaz::TavrinCorvel
