#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.hpp"

namespace Game {

class LeaderboardSettings;

/// A rival, or the player.
struct LeaderboardRankingEntry {
    int initialOrder = 0;  ///< A rival's place in the order of generation, from 1.
    std::string name{};
    std::string flag{};
    int score = 0;
    bool isPlayer = false;  ///< The player's entry is never saved.

    /// The higher score; then the player; then the rival generated first.
    static bool RanksAbove(const LeaderboardRankingEntry& a, const LeaderboardRankingEntry& b);
};

/// The field of rivals, which is generated once for each installation and never changes.
struct LeaderboardSaveData {
    std::vector<LeaderboardRankingEntry> rankings;

    /// The saved field. One that is missing, damaged (which is logged) or of another size is generated and saved.
    static LeaderboardSaveData LoadOrGenerate(const LeaderboardSettings& settings);

    /// Throws a `DataError`.
    static LeaderboardSaveData FromJson(std::string_view json);
    std::string ToJson() const;
};

}  // namespace Game
