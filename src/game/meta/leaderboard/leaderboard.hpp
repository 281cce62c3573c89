#pragma once

#include <functional>
#include <span>

#include "game/meta/leaderboard/leaderboard_ranking.hpp"
#include "game/meta/leaderboard/recycling_list.hpp"

namespace Tavrin {
class AnimationManager;
}

namespace Game {

class ChangedLeaderboardAnimation;

/// One division: a scrolling slice of the sorted field. Its rows are slots: row i always stands for position i + 1,
/// and takes over whichever entry holds that position. Times are in seconds.
class Leaderboard : public Component {
public:
    using Row = LeaderboardRanking::Row;
    using Entries = std::span<const LeaderboardRankingEntry>;
    using Cells = std::vector<LeaderboardRanking*>;
    using Filter = std::function<bool(const LeaderboardRanking&)>;

    Ref<Tavrin::AnimationManager> openAnimation;  ///< May be empty.
    Ref<ScrollView> scrollRect;
    Ref<RecyclingList> scrollList;
    Ref<Widget> rankingsParent;  ///< The view's content, which holds the cells.
    /// Builds a widget with a `LeaderboardRanking` on it.
    RecyclingList::CellTemplate rankingTemplate;
    Ref<LeaderboardRanking> inFrontRanking;  ///< Stands in for the player's cell, above the list, while it travels.
    float scaleRankingAmount = 1.2f;
    float scaleRankingDuration = 0.25f;
    float moveRankingToPositionDuration = 0.25f;
    float scrollToRankDuration = 0.5f;
    Ref<ChangedLeaderboardAnimation> changedLeaderboardAnimation;  ///< May be empty.
    Signal<> onClosed;
    /// A travelling row has landed with a higher score.
    Signal<> onMoveRankUpOver;

    const std::vector<Row>& Rankings() const { return rankings_; }
    /// The first and the last rank of the field that it shows.
    glm::ivec2 RankRange() const { return rankRange_; }
    void SetRankRange(int min, int max) { rankRange_ = {min, max}; }
    bool IsCurrentLeaderboard() const;
    Widget& Body() const { return *Object().Get<Widget>(); }

    /// At the player's row if it has that, else at the top.
    void Open(bool playAnimation);
    void Close();

    void GoToRank(const Row& row) { scrollList->JumpTo(row->visualRanking - 1); }
    void GoToTop() { scrollList->JumpTo(0); }
    void GoToBottom() { scrollList->JumpTo(static_cast<int>(rankings_.size()) - 1); }
    /// Takes the longer, the further it has to go.
    Routine ScrollToRank(const Row& row);

    // These take the board's slice of the field, and the number of entries that rank above it.
    void GenerateFromData(int rankingOffset, Entries entries);
    void ConvertRankingSaveEntriesToRankings(int rankingOffset, Entries entries);
    void RefreshRankings(int rankingOffset, Entries entries);
    void RefreshCurrentCells() { scrollList->Rebind(); }

    /// Null when the row is scrolled out of view.
    LeaderboardRanking* GetRanking(const Row& row) const;
    /// Both include `cell` itself.
    Cells GetRankingsAboveRanking(const LeaderboardRanking& cell, const Filter& filter = {}) const;
    Cells GetRankingsBelowRanking(const LeaderboardRanking& cell, const Filter& filter = {}) const;

    // The animations of the player's row, which already holds the new score. They leave the rows out of order:
    // fill the board afterwards.

    /// Counts the score up in place.
    Routine RefreshRank(Row row, int previousScore);
    /// Counts, then carries the row to another position of this board.
    Routine MoveRanking(Row row, int toVisualRank, float scrollDuration, int previousScore);
    /// Brings a row of another board in from the bottom.
    Routine ShowRanking(Row row, int toVisualRank, float scrollDuration, int previousScore);
    /// Clears away what an interrupted animation left.
    void EndAnimations();

    void OnCreate() override { inFrontRanking->SetActive(false); }

private:
    /// The cells in use from one position to another.
    Cells CellsBetween(int first, int last, const Filter& filter = {}) const;
    bool IsInView(int visualRank) const;
    Routine Carry(Row row, Vec3 start, int fromVisualRank, int toVisualRank, float scrollDuration, int previousScore);
    Routine ScaleInFront(float scale);
    Routine Land(int fromVisualRank, int toVisualRank);

    std::vector<Row> rankings_;
    glm::ivec2 rankRange_{0};
};

}  // namespace Game
