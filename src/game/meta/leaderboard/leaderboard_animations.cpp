#include "game/meta/leaderboard/leaderboard.hpp"
#include "game/meta/leaderboard/ui_division_change.hpp"
#include "game/meta/runtime/ui_extensions.hpp"
#include "sdk/services/utility/easing.hpp"
#include "sdk/services/utility/steps.hpp"

namespace Game {
namespace {

constexpr float kMakeRoomSeconds = 0.5f;

template <class T>
Routine Glide(std::type_identity_t<std::function<void(T)>> set, T from, T to, float seconds) {
    const auto mix = [](T a, T b, float share) { return a + (b - a) * share; };
    return Tavrin::Tween::Interpolate<T>(std::move(set), mix, from, to, Tavrin::Easing::QuadraticOut, seconds);
}

/// The cell that shows the row, once the list shows its place. None when the cells were bound before the rows were
/// last laid out: the row's animation is then left out, and the boards are filled afresh after it all the same.
LeaderboardRanking* ScrollToCell(Leaderboard& board, const Leaderboard::Row& row) {
    board.GoToRank(row);
    LeaderboardRanking* cell = board.GetRanking(row);
    if (!cell) Log::Info("No cell shows the row of {} at {}; it is not animated", row->name, row->visualRanking);
    return cell;
}

}  // namespace

Routine Leaderboard::RefreshRank(Row row, int previousScore) {
    LeaderboardRanking* cell = ScrollToCell(*this, row);
    if (!cell) co_return;
    // A finger must not scroll away the cells that are being animated.
    scrollRect->Group().interactable = false;
    co_await cell->SetScore(row->score, true, previousScore);
    scrollRect->Group().interactable = true;
}

Routine Leaderboard::MoveRanking(Row row, int toVisualRank, float scrollDuration, int previousScore) {
    co_await RefreshRank(row, previousScore);
    if (toVisualRank == row->visualRanking) co_return;
    LeaderboardRanking* cell = ScrollToCell(*this, row);
    if (!cell) co_return;
    cell->SetVisible(false);
    co_await Carry(row, cell->Object().Position(), row->visualRanking, toVisualRank, scrollDuration, previousScore);
}

Routine Leaderboard::ShowRanking(Row row, int toVisualRank, float scrollDuration, int previousScore) {
    // A promoted row comes from below the last one and pushes that out; a demoted one does so at the top.
    const int outside = row->score > previousScore ? static_cast<int>(rankings_.size()) + 1 : 0;
    GoToBottom();
    co_await Carry(row, scrollRect->Object().Position(), outside, toVisualRank, scrollDuration, previousScore);
}

Routine Leaderboard::Carry(Row row, Vec3 start, int fromVisualRank, int toVisualRank, float scrollDuration,
                           int previousScore) {
    scrollRect->Group().interactable = false;
    inFrontRanking->SetActive(true);
    inFrontRanking->Initialize(std::make_shared<LeaderboardRanking::Data>(*row), false);
    inFrontRanking->SetRanking(rankRange_.x + toVisualRank - 1, toVisualRank);
    inFrontRanking->Object().SetLocalScale(1).SetPosition(start);

    co_await ScaleInFront(scaleRankingAmount);
    if (!IsInView(toVisualRank)) co_await scrollList->ScrollTo(toVisualRank - 1, scrollDuration);
    co_await Land(fromVisualRank, toVisualRank);
    co_await ScaleInFront(1);
    EndAnimations();
    if (previousScore < row->score) onMoveRankUpOver.Emit();
}

Routine Leaderboard::ScaleInFront(float scale) {
    const auto set = [this](float value) { inFrontRanking->Object().SetLocalScale(value); };
    return Glide(set, inFrontRanking->Object().LocalScale().x, scale, scaleRankingDuration);
}

/// The travelling row flies into its place, while the rows that it has passed move one place towards where it left.
Routine Leaderboard::Land(int fromVisualRank, int toVisualRank) {
    const bool goingUp = toVisualRank < fromVisualRank;
    const int step = goingUp ? 1 : -1;
    const Vec2 shift(0, -static_cast<float>(step) * scrollList->Pitch());
    std::vector<Routine> steps;
    for (LeaderboardRanking* cell :
         goingUp ? CellsBetween(toVisualRank, fromVisualRank - 1) : CellsBetween(fromVisualRank + 1, toVisualRank)) {
        cell->SetRanking(cell->Ranking() + step, std::max(1, cell->VisualRanking() + step));
        const Ref<Widget> body = cell->Body();
        const auto move = [body](Vec2 position) { body->SetAnchoredPosition(position); };
        steps.push_back(Glide(move, body->AnchoredPosition(), body->AnchoredPosition() + shift, kMakeRoomSeconds));
    }
    const Vec3 target = rankingsParent->Object().ToWorld({scrollList->PositionOf(toVisualRank - 1), 0});
    const auto fly = [this](Vec3 position) { inFrontRanking->Object().SetPosition(position); };
    steps.push_back(Glide(fly, inFrontRanking->Object().Position(), target, moveRankingToPositionDuration));
    return Tavrin::Utility::Parallel(std::move(steps));
}

bool Leaderboard::IsInView(int visualRank) const {
    const Cells cells = CellsBetween(visualRank, visualRank);
    return !cells.empty() && std::ranges::all_of(cells.front()->Body().WorldCorners(), [this](Vec3 corner) {
        return UIExtensions::ContainsPoint(*scrollRect, scrollRect->Object().Parent()->ToLocal(corner));
    });
}

void Leaderboard::EndAnimations() {
    inFrontRanking->SetActive(false);
    scrollRect->Group().interactable = true;
    if (changedLeaderboardAnimation) changedLeaderboardAnimation->SetActive(false);
}

}  // namespace Game
