/*
 * Keeps one row of data for each place, and binds rows by index to the cells that the scrolling
 * list has in use. New entries are written into the rows first, and then the list generates or
 * rebinds its cells. Lookups go over the cells in use, so a row out of view has none.
 */
#include "game/meta/leaderboard/leaderboard.hpp"

#include "game/meta/leaderboard/leaderboard_manager.hpp"
#include "sdk/services/utility/animation_manager.hpp"

namespace Game {

bool Leaderboard::IsCurrentLeaderboard() const { return LeaderboardManager::Instance().Current() == this; }

void Leaderboard::Open(bool playAnimation) {
    SetActive(true);
    if (playAnimation && openAnimation) {
        openAnimation->startNormalisedTime = 0;
        openAnimation->SetNormalisedTime(0);
        openAnimation->Play();
    }
    const auto player = std::ranges::find_if(rankings_, [](const Row& row) { return row->isPlayer; });
    player != rankings_.end() ? GoToRank(*player) : GoToTop();
}

void Leaderboard::Close() {
    onClosed.Emit();
    SetActive(false);
}

Routine Leaderboard::ScrollToRank(const Row& row) {
    const float target = 1 - static_cast<float>(row->visualRanking) / static_cast<float>(rankings_.size());
    const float distance = std::abs(target - scrollRect->NormalizedPosition());
    return scrollList->ScrollTo(row->visualRanking - 1, distance * scrollToRankDuration);
}

void Leaderboard::GenerateFromData(int rankingOffset, Entries entries) {
    ConvertRankingSaveEntriesToRankings(rankingOffset, entries);
    scrollList->Generate(rankingTemplate, static_cast<int>(rankings_.size()), [this](Widget& cell, int index) {
        cell.Object().Get<LeaderboardRanking>()->Initialize(rankings_.at(index), false);
    });
}

void Leaderboard::ConvertRankingSaveEntriesToRankings(int rankingOffset, Entries entries) {
    rankings_.resize(entries.size());
    for (int i = 0; i < std::ssize(entries); ++i) {
        // Existing rows are overwritten in place, so whoever holds one sees the new entry. An
        // offset of 20 gives the first row rank 21 and place 1.
        if (!rankings_[i]) rankings_[i] = std::make_shared<LeaderboardRanking::Data>();
        *rankings_[i] = {entries[i], rankingOffset + i + 1, i + 1};
    }
}

// The list is not told of a new count here, so pass as many entries as `GenerateFromData` got.
void Leaderboard::RefreshRankings(int rankingOffset, Entries entries) {
    ConvertRankingSaveEntriesToRankings(rankingOffset, entries);
    RefreshCurrentCells();
}

LeaderboardRanking* Leaderboard::GetRanking(const Row& row) const {
    const Cells cells = CellsBetween(row->visualRanking, row->visualRanking);
    // The cell at this place may be bound to another row object, so the identity is compared too.
    return !cells.empty() && cells.front()->RankingData == row ? cells.front() : nullptr;
}

Leaderboard::Cells Leaderboard::GetRankingsAboveRanking(const LeaderboardRanking& cell, const Filter& filter) const {
    return CellsBetween(1, cell.VisualRanking(), filter);
}

Leaderboard::Cells Leaderboard::GetRankingsBelowRanking(const LeaderboardRanking& cell, const Filter& filter) const {
    return CellsBetween(cell.VisualRanking(), static_cast<int>(rankings_.size()), filter);
}

Leaderboard::Cells Leaderboard::CellsBetween(int first, int last, const Filter& filter) const {
    Cells cells;
    for (const auto& [index, widget] : scrollList->Cells()) {
        auto* cell = widget->Object().Get<LeaderboardRanking>();
        // Indices count from 0 and places from 1. Both ends are included, and a `first` above
        // `last` gives nothing.
        if (index + 1 >= first && index + 1 <= last && (!filter || filter(*cell))) cells.push_back(cell);
    }
    return cells;
}

}  // namespace Game
