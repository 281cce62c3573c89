#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/picture.hpp"
#include "game/meta/leaderboard/leaderboard_generator.hpp"

namespace Game {

/// The look of one position of every board.
struct RankingSettings {
    int rank = 0;  ///< Counted from 1 within the board.
    Color color;
    std::vector<std::string> enabledElements;  ///< Names of objects in the row's cell.
};

/// Who is on the leaderboard, and how its rows look.
class LeaderboardSettings : public Owner {
public:
    struct Flag {
        std::string name;
        Sprite sprite;
    };

    /// The settings that were initialised last.
    static inline Ref<LeaderboardSettings> Instance;

    std::vector<Flag> flags;  ///< At least one.
    std::string saveKey = "Leaderboard_Save";
    std::string playerRankName = "You";
    Color defaultRankingColor;
    std::vector<RankingSettings> rankingSettings;
    bool useIconForScore = true;
    Sprite scoreIcon;
    std::unique_ptr<ILeaderboardGenerator> generator;

    void Initialize();

    int NumberOfOpponents() const { return generator->NumberOfOpponents(); }
    std::string GetOpponentName(int index) const { return generator->GetOpponentName(index); }
    int GetOpponentScore(int index) const { return generator->GetOpponentScore(index); }
    const Flag& GetRandomFlag() const;
    /// Null for an unknown name.
    const Sprite* GetFlag(std::string_view name) const;
    Color GetRankColor(int position) const { return LookOf(position).color; }
    std::vector<std::string> GetEnabledElementsForRank(int position) const { return LookOf(position).enabledElements; }
    /// Null when scores have none.
    const Sprite* ScoreIcon() const { return useIconForScore ? &scoreIcon : nullptr; }

private:
    RankingSettings LookOf(int position) const;
};

}  // namespace Game
