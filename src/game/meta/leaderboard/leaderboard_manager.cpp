/*
 * Turns the player's score into a rank and plays the change on the boards. Two scores are
 * involved: the live one in playerScore, and previousPlayerScore_, by which the boards are sorted.
 * A refresh copies the first into the second, animates the move if the screen is open, and then
 * lets FillBoards sort the entries and deal them out again. Refreshes and slides share
 * animateRoutine_, so Settle can stop either and go straight to the result. Init has to run before
 * the boards can be ranked or shown.
 */
#include "game/meta/leaderboard/leaderboard_manager.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/interface.hpp"
#include "game/meta/leaderboard/ui_division_change.hpp"
#include "sdk/services/utility/collections.hpp"
#include "sdk/services/utility/easing.hpp"
#include "sdk/services/utility/routine.hpp"

namespace Game {

void LeaderboardManager::Init() {
    if (IsInitialized()) return;
    // Goes first: generating rivals needs the generator's names, and the cells read
    // LeaderboardSettings::Instance, which is set here.
    settings.Initialize();
    LoadFromSave();
    // Connected after the load, so that a value set while loading starts no refresh.
    playerScore.OnValueChange().Connect(*this, &LeaderboardManager::OnPlayerScoreChanged);
    Initialized.Emit();
}

void LeaderboardManager::LoadFromSave() {
    saveData_ = LeaderboardSaveData::LoadOrGenerate(settings);
    // Added after loading, because the size check there counts rivals alone.
    saveData_.rankings.push_back({.name = settings.playerRankName, .isPlayer = true});
    if (registerScoreForPersistence) Tavrin::SaveData::RegisterSavedDataBank(playerScore, 0);
    previousPlayerScore_ = playerScore.Value();
    InitLeaderboards();
}

void LeaderboardManager::OnPlayerScoreChanged(int /*score*/) {
    if (autoRefreshWhenScoreValueChanged) RefreshScore();
}

void LeaderboardManager::Open() {
    Init();
    Settle();
    SetActive(true);
    for (const auto& board : leaderboards) {
        if (board.Get() != Current()) board->Close();
    }
    Current()->Open(true);
    onOpened.Emit();
}

void LeaderboardManager::Close() {
    Settle();
    for (const auto& board : leaderboards) board->Close();
    onClosed.Emit();
    SetActive(false);
}

void LeaderboardManager::RefreshScore(std::function<void()> onOver) {
    Settle();
    // Not on this component, whose routines don't run while the screen is closed.
    animateRoutine_ = Tavrin::RoutineRunner::Start(Animate(playerScore.Value(), std::move(onOver)));
}

bool LeaderboardManager::IsChangingDivision() const {
    // A refresh moves the index to the new board before it animates, while the row still has its
    // old rank, so the two disagree in between.
    return IsInitialized() && GetLeaderboardByRank(playerRanking_->ranking) != Current();
}

void LeaderboardManager::Settle() {
    if (!IsAnimating()) return;
    animateRoutine_.Stop();
    for (const auto& board : leaderboards) {
        board->EndAnimations();
        // A slide may have been stopped halfway, which would leave a board off centre.
        board->Body().SetAnchoredX(0);
    }
    // The stopped refresh has already put its score in previousPlayerScore_, so refilling the
    // boards gives the result it was heading for.
    RefreshLeaderboards();
}

void LeaderboardManager::Browse(int step) {
    Leaderboard* visible = VisibleLeaderboard();
    if (!visible) return Open();
    const int index = IndexOf(visible) + step;
    // Past either end nothing happens: with 3 boards, a step of 1 from index 2 gives 3 and is
    // refused.
    if (index < 0 || index >= std::ssize(leaderboards) || IsAnimating()) return;
    animateRoutine_ = StartRoutine(ChangeLeaderboard(*visible, *leaderboards[index]));
}

int LeaderboardManager::GetRank(int score) const {
    if (rankings_.empty()) return 0;
    // Skips the player's own row, whose score may be out of date, and counts the strictly higher
    // rivals. Among 900, 700, 700 and 500, a score of 700 has one above it and ranks 2.
    const auto isAbove = [score](const Leaderboard::Row& row) { return !row->isPlayer && row->score > score; };
    return 1 + static_cast<int>(std::ranges::count_if(rankings_, isAbove));
}

int LeaderboardManager::EntriesPerLeaderboard() const {
    // The extra one is the player. The division rounds down: 99 rivals on 3 boards give 100 / 3 =
    // 33. There must be at least one board.
    return (settings.NumberOfOpponents() + 1) / static_cast<int>(leaderboards.size());
}

Leaderboard* LeaderboardManager::GetLeaderboardByRank(int rank) const {
    for (const auto& board : leaderboards) {
        if (rank >= board->RankRange().x && rank <= board->RankRange().y) return board.Get();
    }
    return nullptr;
}

Leaderboard* LeaderboardManager::Current() const {
    const int index = currentLeaderboardIndex.Value();
    return index >= 0 && index < std::ssize(leaderboards) ? leaderboards[index].Get() : nullptr;
}

Leaderboard* LeaderboardManager::VisibleLeaderboard() const {
    for (const auto& board : leaderboards) {
        if (board->Object().IsActiveSelf()) return board.Get();
    }
    return nullptr;
}

int LeaderboardManager::IndexOf(const Leaderboard* board) const {
    return Tavrin::ArrayExtensionMethods::FirstIndex(leaderboards,
                                                     [board](const auto& each) { return each.Get() == board; });
}

void LeaderboardManager::SortSaveRankings() {
    // Relies on the player's entry that LoadFromSave added. The sort puts it above rivals with the
    // same score, in agreement with GetRank.
    std::ranges::find(saveData_.rankings, true, &LeaderboardRankingEntry::isPlayer)->score = previousPlayerScore_;
    std::ranges::stable_sort(saveData_.rankings, LeaderboardRankingEntry::RanksAbove);
}

void LeaderboardManager::FillBoards(void (Leaderboard::*fill)(int, Leaderboard::Entries)) {
    SortSaveRankings();
    rankings_.clear();
    const Leaderboard::Entries field = saveData_.rankings;
    // The best entries come first, so the highest division is filled first. With 100 entries and 3
    // boards, index 2 gets ranks 1 to 33, index 1 gets 34 to 66, and index 0 gets the remaining 67
    // to 100.
    for (auto index = std::ssize(leaderboards) - 1; index >= 0; --index) {
        Leaderboard& board = *leaderboards[index];
        const int offset = static_cast<int>(rankings_.size());
        const int count = index > 0 ? EntriesPerLeaderboard() : static_cast<int>(field.size()) - offset;
        (board.*fill)(offset, field.subspan(offset, count));
        board.SetRankRange(offset + 1, offset + count);
        // The size of rankings_ is the next board's offset, so a board has to hold as many rows as
        // it was dealt.
        rankings_.insert(rankings_.end(), board.Rankings().begin(), board.Rankings().end());
    }
    playerRanking_ = *std::ranges::find_if(rankings_, [](const auto& row) { return row->isPlayer; });
    // Comes last, because GetRank counts over rankings_ and gives 0 while that is empty.
    RefreshLeaderboardIndex();
}

void LeaderboardManager::RefreshLeaderboardIndex() {
    // Goes by the score last ranked, not the live one, so points added since the last refresh
    // don't switch the board.
    currentLeaderboardIndex.SetValue(IndexOf(GetLeaderboardByRank(GetRank(previousPlayerScore_))));
}

Routine LeaderboardManager::Animate(int score, std::function<void()> onOver) {
    if (IsInitialized() && score != previousPlayerScore_) {
        const int previousRank = playerRanking_->ranking;
        // Stored before the first wait, so that Settle finds the new score if it stops the routine
        // during the animation.
        const int previousScore = std::exchange(previousPlayerScore_, score);
        const int newRank = GetRank(score);
        Log::Info("Previous rank {}, rank {}", previousRank, newRank);
        // From here on Current() is the destination, which AnimatePlayerRank relies on.
        RefreshLeaderboardIndex();
        if (IsOpen() && VisibleLeaderboard()) {
            co_await AnimatePlayerRank(*GetLeaderboardByRank(previousRank), previousScore, previousRank, newRank);
        }
        // Deals the entries out in their new order, which also updates the ranks when nothing was
        // animated.
        RefreshLeaderboards();
        PlayerRankUpdated.Emit(newRank);
    }
    // Reached as well when the score is unchanged or Init has not run.
    if (onOver) onOver();
}

Routine LeaderboardManager::AnimatePlayerRank(Leaderboard& previous, int previousScore, int previousRank,
                                              int playerRank) {
    Leaderboard& board = *Current();
    const bool changesDivision = &previous != &board;
    // The player may have browsed to another board, so this slide can also happen without a change
    // of division.
    if (VisibleLeaderboard() != &board) co_await ChangeLeaderboard(*VisibleLeaderboard(), board, changesDivision);

    playerRanking_->score = previousPlayerScore_;
    // Turns a rank in the field into a place on the board: rank 45 on a board of ranks 34 to 66 is
    // place 12.
    const int position = playerRank - board.RankRange().x + 1;
    if (changesDivision) {
        // An announcement can hold the routine here until the player dismisses it.
        if (board.changedLeaderboardAnimation) co_await board.changedLeaderboardAnimation->Animate(board);
        co_await board.ShowRanking(playerRanking_, position, scrollDuration, previousScore);
    } else if (playerRank != previousRank) {
        co_await board.MoveRanking(playerRanking_, position, scrollDuration, previousScore);
    } else {
        co_await board.RefreshRank(playerRanking_, previousScore);
    }
}

Routine LeaderboardManager::ChangeLeaderboard(Leaderboard& from, Leaderboard& to, bool toBottom) {
    // From index 1 to 2, the old board leaves to the left and the new one enters from the right;
    // going down is the mirror image.
    const bool upwards = IndexOf(&from) < IndexOf(&to);
    co_await MoveLeaderboardToSide(from, upwards);
    from.Close();
    // Back to the middle once closed, so that the board is in place when it is next opened.
    from.Body().SetAnchoredX(0);
    to.Open(false);
    if (toBottom) to.GoToBottom();
    co_await BringLeaderboardIntoView(to, upwards);
}

Routine LeaderboardManager::MoveLeaderboardToSide(Leaderboard& board, bool toTheLeft) const {
    return Slide(board, 0, toTheLeft ? -1 : 1);
}

Routine LeaderboardManager::BringLeaderboardIntoView(Leaderboard& board, bool fromTheRight) const {
    return Slide(board, fromTheRight ? 1 : -1, 0);
}

/// In screen widths from the middle, where a board rests.
Routine LeaderboardManager::Slide(Leaderboard& board, float from, float to) const {
    // Converts pixels to interface units: 1080 pixels at 3 per unit are 360 units, so a slide from
    // 1 starts 360 to the right.
    const float width = static_cast<float>(Service<Screen>().Size().x) / Service<Interface>().PixelsPerUnit();
    const auto move = [body = Ref<Widget>(board.Body()), from, to, width](float time) {
        body->SetAnchoredX((from + (to - from) * Tavrin::Easing::BackIn(time)) * width);
    };
    return Tavrin::Tween::Progress(move, moveLeaderboardToSideDuration, true);
}

}  // namespace Game
