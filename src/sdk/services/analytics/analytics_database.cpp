/*
 * Keeps the analytics history in memory and mirrors it to a JSON file. Construction tries the file
 * first and turns to the key-value store's older copy only when there is no file. Both texts go
 * through `Populate`, which checks size and shape before it fills the members. Each save writes
 * the whole history anew, and a file that could not be read blocks saving for the rest of the run.
 */
#include "sdk/services/analytics/analytics_database.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/key_value_store.hpp"
#include "sdk/services/foundation/file_system.hpp"
#include "sdk/services/foundation/json_members.hpp"
#include "sdk/services/logging/logger.hpp"

namespace ZizudaRovaz::TavrinCorvel {
namespace {

using namespace JsonMembers;

// Call it only inside a catch block: `std::current_exception` is null elsewhere, and the log would
// lose its cause.
void LogFailure(const char* message) {
    LoggerFactory::Create<AnalyticsDatabase>()->LogError(message, std::current_exception());
}

// `Populate` takes a text for this record if it has at least one of these names. They must match
// the keys that `Serialize` writes.
constexpr const char* kMembers[] = {"CurrentLevelId", "Levels", "InterstitialAdsWatched", "RewardedAdsWatched",
                                    "UserProperties"};

/// A count or a time as it was written: a whole number in range, not a flag or a fraction that would pass for one.
template <class T>
std::optional<T> Whole(const Json& json, const char* name) {
    const Json* member = Find(json, name);
    if (!member) return std::nullopt;
    // Read at full width, since a narrower read would wrap without a word.
    bool inRange = false;
    // Unsigned is asked first because `is_number_integer` is true for unsigned numbers as well.
    // 4294967297 fails the range check for an int here, where a plain read would give 1. A flag, a
    // fraction or a text matches neither branch and throws.
    if (member->is_number_unsigned()) {
        inRange = std::in_range<T>(member->get<std::uint64_t>());
    } else if (member->is_number_integer()) {
        inRange = std::in_range<T>(member->get<std::int64_t>());
    }
    if (!inRange) throw std::invalid_argument(std::string(name) + " is no whole number in range");
    return member->get<T>();
}

constexpr const char* kPopulatingFailed = "Error error populating object from json";

/// Throws when a text, or a file, of that many bytes is longer than is read. The length that the file system gives when
/// it knows none, as when there is no file, passes.
void CheckLength(std::uintmax_t bytes) {
    // 262144 bytes still pass and 262145 throw.
    if (bytes > AnalyticsDatabase::kMostBytes && bytes != static_cast<std::uintmax_t>(-1)) {
        throw std::length_error(fmt::format("{} bytes is longer than {} bytes", bytes, AnalyticsDatabase::kMostBytes));
    }
}

// The values are matched to the fields of `LevelAnalytics` by position, so the order of the two
// must change together. A missing count reads as 0 and a missing time as empty.
LevelAnalytics ReadLevel(const Json& json) {
    return {Whole<int>(json, "Attempts").value_or(0), Whole<int>(json, "PreviousWins").value_or(0),
            Value<bool>(json, "LastTryWins").value_or(false), Whole<std::int64_t>(json, "StartedAt"),
            Whole<std::int64_t>(json, "CompletedAt")};
}

}  // namespace

LevelAnalytics& LevelHistory::Level(int levelId) {
    const auto [record, added] = levels.try_emplace(levelId);
    // A new record with the lowest id can itself be the one dropped, unless it is the current
    // level's. Callers therefore make a level current before they ask for its record.
    if (added) KeepToBound();
    return record->second;
}

void LevelHistory::KeepToBound() {
    // The map is sorted by id, so this walks up from the lowest. With ids 5 to 105 and level 5
    // current, 5 is stepped over and 6 erased. At most one record is ever skipped, so the walk
    // can't reach the end while there are too many.
    for (auto oldest = levels.begin(); levels.size() > kMostLevels;) {
        oldest = oldest->first == currentLevelId ? std::next(oldest) : levels.erase(oldest);
    }
}

AnalyticsDatabase::AnalyticsDatabase() : file_(IFileSystem::Default(), kFilePath) {
    // `LoadFile` is true for a damaged or refused file too, so the older copy is never laid over a
    // file that exists.
    if (!LoadFile() && Store().HasKey(kLegacyKey)) Detach(MigrateLegacyCopy());
}

void AnalyticsDatabase::Save() {
    if (!fileRefused_) Write();
}

bool AnalyticsDatabase::LoadFile() {
    std::string text;
    try {
        // One too long is not even read, since that alone would hold up the frame.
        std::error_code unknown;
        // With an error code the size query doesn't throw. A missing file passes this check and is
        // reported by the read below as `FileNotFound`.
        CheckLength(std::filesystem::file_size(file_.Path(), unknown));
        text = IFileSystem::Default().ReadTextFile(file_.Path(), TargetDirectory::None());
    } catch (const std::length_error&) {
        LogFailure(kPopulatingFailed);
        Engine::Log::Guard([&] { Engine::Files::SetAside(file_.Path()); });
        return true;
    } catch (const FileOperationException& error) {
        if (error.Error() == FileOperationError::FileNotFound) return false;
        // Not damage: what it holds may be whole, and must outlive this run.
        fileRefused_ = true;
        LogFailure("Error reading from file");
        return true;
    }
    // The next save would replace it, so the damaged text is kept beside it.
    if (!Populate(text)) Engine::Log::Guard([&] { Engine::Files::SetAside(file_.Path()); });
    return true;
}

Task<> AnalyticsDatabase::MigrateLegacyCopy() {
    Populate(Store().GetString(kLegacyKey));
    // The older copy goes only once the file is written. If the write fails it stays in the store.
    const bool written = co_await Write();
    try {
        if (written) Store().Delete(kLegacyKey);
    } catch (const std::exception&) {
        LogFailure("Error deleting player prefs key");
    }
}

// Members are filled in order and not rolled back: if the third level is damaged, the current
// level and the first two levels stay.
bool AnalyticsDatabase::Populate(const std::string& text) {
    try {
        // The older copy reaches this point without the file's size check.
        CheckLength(text.size());
        const Json json = ParseJson(text);
        // An empty object is valid JSON and every member has a default, so without this it would
        // load as a history of zeros and not count as damage.
        if (std::ranges::none_of(kMembers, [&](const char* name) { return Find(json, name) != nullptr; })) {
            throw std::invalid_argument("No member of the record is there");
        }
        levelHistory.currentLevelId = Whole<int>(json, "CurrentLevelId").value_or(0);
        for (const Json& level : Elements(json, "Levels")) {
            const std::optional<int> levelId = Whole<int>(level, "LevelId");
            if (!levelId) throw std::invalid_argument("A level has no LevelId");
            // Of two entries with one id the later wins. Writing to the map directly skips the
            // bound, which is why `KeepToBound` follows the loop; it needs `currentLevelId`, read
            // above, to spare that record.
            levelHistory.levels[*levelId] = ReadLevel(level);
        }
        levelHistory.KeepToBound();
        adsHistory.interstitialAdsWatched = Whole<int>(json, "InterstitialAdsWatched").value_or(0);
        adsHistory.rewardedAdsWatched = Whole<int>(json, "RewardedAdsWatched").value_or(0);
        if (const Json* properties = Find(json, "UserProperties")) properties->get_to(userProperties.values);
        return true;
    } catch (const std::exception&) {
        LogFailure(kPopulatingFailed);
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
        // The text is made here, so a change that comes while the write is under way waits for the
        // next save. A failure to serialize lands in the same catch as a failed write.
        const Task<> write = file_.Write(Serialize());
        co_await write;
        writeFailing_ = false;
        co_return true;
    } catch (const std::exception&) {
        // Only the first of a row of failures is logged. A write that succeeds clears the flag,
        // and the next failure is logged again.
        if (!std::exchange(writeFailing_, true)) LogFailure("Error saving AnalyticsDatabase");
    }
    co_return false;
}

}  // namespace ZizudaRovaz::TavrinCorvel
