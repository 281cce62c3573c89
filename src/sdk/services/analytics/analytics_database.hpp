#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "sdk/services/analytics/analytics_properties.hpp"
#include "sdk/services/foundation/background_file.hpp"

namespace ZizudaRovaz::TavrinCorvel {

/// The player's record at one level. Times are total gameplay seconds.
struct LevelAnalytics {
    int attempts = 0;  ///< Since the last win.
    int previousWins = 0;
    bool lastTryWins = false;
    std::optional<std::int64_t> startedAt;
    std::optional<std::int64_t> completedAt;  ///< Of the first win.

    bool IsCompleted() const { return completedAt.has_value(); }
    std::int64_t Duration() const {
        return startedAt && completedAt ? std::max<std::int64_t>(*completedAt - *startedAt, 0) : 0;
    }
};

struct LevelHistory {
    /// The most records kept. Only the current level's is read, and a level's id only grows as the player goes on, so
    /// those of the lowest ids go first.
    static constexpr std::size_t kMostLevels = 100;

    int currentLevelId = 0;
    std::map<int, LevelAnalytics> levels;

    /// The record of a level, made on first use, when the oldest other one goes if there are more than `kMostLevels`.
    LevelAnalytics& Level(int levelId);
    /// Lets the oldest records go, but never the current level's, until there are at most `kMostLevels`.
    void KeepToBound();
};

struct AdsHistory {
    int interstitialAdsWatched = 0;
    int rewardedAdsWatched = 0;
};

/// The history that events are stamped with. It loads itself when made; a file that is damaged, holds a record of
/// another shape, or is longer than `kMostBytes`, is logged, set aside and started afresh. A file that is there but
/// can't be read is logged and left alone: this history then starts afresh and is never saved. Main thread only.
class AnalyticsDatabase {
public:
    static constexpr const char* kFilePath = "Analytics/analytics-database.json";
    /// Where earlier versions kept it, in the key-value store.
    static constexpr const char* kLegacyKey = "com.zizudarovaz.tavrincorvel.analytics-database";
    /// Some ten times what the bounded history takes, and still read within a frame.
    static constexpr std::size_t kMostBytes = 256 * 1024;

    AnalyticsDatabase();

    /// Writes the file in the background; a failure is logged, unless the last write failed too.
    void Save();

    LevelHistory levelHistory;
    AdsHistory adsHistory;
    AnalyticsProperties userProperties;

private:
    /// False when there is no file.
    bool LoadFile();
    /// False, with the failure logged, when the text is damaged; what was read before the damage is kept.
    bool Populate(const std::string& text);
    std::string Serialize() const;
    /// False, with the failure logged, when the file was not written.
    Engine::Task<bool> Write();
    Engine::Task<> MigrateLegacyCopy();

    Tavrin::BackgroundFile file_;
    bool fileRefused_ = false;  ///< It could not be read, so what is held here must never replace it.
    bool writeFailing_ = false;
};

}  // namespace ZizudaRovaz::TavrinCorvel
