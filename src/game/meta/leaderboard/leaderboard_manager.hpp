#pragma once

#include "game/meta/leaderboard/leaderboard.hpp"
#include "game/meta/leaderboard/leaderboard_settings.hpp"
#include "sdk/services/utility/scriptable_data.hpp"
#include "sdk/services/utility/singleton.hpp"

namespace Game {

/// Ranks the player's score among a fixed field of rivals. The sorted field is cut into boards of equal length, the
/// divisions, of which one is shown at a time; when the score changes, the player's row travels to its new place. Its
/// object is the screen, and is hidden while the leaderboard is closed. Ranks count from 1; times are in seconds.
class LeaderboardManager : public Tavrin::Singleton<LeaderboardManager> {
public:
    /// From the lowest division up. The lowest also takes the ranks that are left over.
    std::vector<Ref<Leaderboard>> leaderboards;
    float scrollDuration = 2;
    float moveLeaderboardToSideDuration = 0.25f;
    bool registerScoreForPersistence = true;
    bool autoRefreshWhenScoreValueChanged = false;
    LeaderboardSettings settings;
    Tavrin::IntScriptableData playerScore{"PlayerScore"};
    /// Of the board that holds the player's rank.
    Tavrin::IntScriptableData currentLeaderboardIndex{"CurrentLeaderboardIndex"};

    Signal<> onOpened;
    Signal<> onClosed;
    Signal<> Initialized;
    Signal<int> PlayerRankUpdated;

    /// Once; `Open` sees to it.
    void Init();
    bool IsInitialized() const { return !rankings_.empty(); }
    bool IsOpen() const { return Object().IsActive(); }
    /// A refresh, or a slide from board to board, is under way.
    bool IsAnimating() const { return animateRoutine_.IsRunning(); }
    /// The player's row is on its way to another board. That lasts until the player has acknowledged the division.
    bool IsChangingDivision() const;

    // Each of these three first brings a running refresh to its outcome, without that refresh's callback.

    /// Shows the board that the player's row is on.
    void Open();
    void Close();
    /// Ranks the player anew, with an animation if the screen is open, and then calls `onOver`.
    void RefreshScore(std::function<void()> onOver = {});

    /// Saturates. Nothing moves until the next refresh.
    void AddScore(int amount) { playerScore.Add(amount); }
    /// The arrow buttons. They do nothing while something is moving.
    void NextLeaderboard() { Browse(1); }
    void PreviousLeaderboard() { Browse(-1); }

    int GetPlayerRank() const { return GetRank(playerScore.Value()); }
    /// A score that equals rivals' ranks above them. 0 before `Init`.
    int GetRank(int score) const;
    int EntriesPerLeaderboard() const;
    // These three may be null.
    Leaderboard* GetLeaderboardByRank(int rank) const;
    Leaderboard* Current() const;
    Leaderboard* VisibleLeaderboard() const;

private:
    void LoadFromSave();
    void OnPlayerScoreChanged(int score);
    int IndexOf(const Leaderboard* board) const;
    void SortSaveRankings();
    void FillBoards(void (Leaderboard::*fill)(int, Leaderboard::Entries));
    void InitLeaderboards() { FillBoards(&Leaderboard::GenerateFromData); }
    void RefreshLeaderboards() { FillBoards(&Leaderboard::RefreshRankings); }
    void RefreshLeaderboardIndex();
    void Settle();
    void Browse(int step);

    Routine Animate(int score, std::function<void()> onOver);
    Routine AnimatePlayerRank(Leaderboard& previous, int previousScore, int previousRank, int playerRank);
    Routine ChangeLeaderboard(Leaderboard& from, Leaderboard& to, bool toBottom = false);
    Routine MoveLeaderboardToSide(Leaderboard& board, bool toTheLeft) const;
    Routine BringLeaderboardIntoView(Leaderboard& board, bool fromTheRight) const;
    Routine Slide(Leaderboard& board, float from, float to) const;

    LeaderboardSaveData saveData_;            ///< With the player's entry among the rivals'.
    std::vector<Leaderboard::Row> rankings_;  ///< The rows of all boards, best first.
    Leaderboard::Row playerRanking_;
    int previousPlayerScore_ = 0;  ///< What the last refresh ranked the player by.
    RoutineHandle animateRoutine_;
};

}  // namespace Game
