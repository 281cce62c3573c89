/*
 * Maps the scroll offset to a range of rows and keeps one cell bound to each of them. Recycle does
 * this work, late in the frame and after each move made here: it first hides the cells that left
 * the range, then reuses them for rows that entered it, and builds a new cell when no spare is
 * left.
 */
#include "game/meta/leaderboard/recycling_list.hpp"

#include "engine/scene/scene.hpp"
#include "sdk/services/utility/easing.hpp"
#include "sdk/services/utility/steps.hpp"

namespace Game {
namespace {

/// Rows kept bound beyond each end of the view, so that none is missing while the view moves later in the frame.
constexpr int kMarginRows = 1;

}  // namespace

void RecyclingList::Generate(CellTemplate cellTemplate, int rowCount, Binder binder) {
    cellTemplate_ = std::move(cellTemplate);
    binder_ = std::move(binder);
    rowCount_ = rowCount;
    // A row's pitch includes one gap, and one more is added: 10 rows of 60 with gaps of 6 need 6 +
    // 10 * 66 = 666.
    scrollView->Content().Tall(spacing + static_cast<float>(rowCount) * Pitch());
    Rebind();
}

void RecyclingList::Rebind() {
    for (const auto& [row, cell] : cells_) {
        // Rows beyond a shortened list are left for Recycle to put away.
        if (row < rowCount_) Bind(*cell, row);
    }
}

float RecyclingList::OffsetCentring(int row) const {
    // With the default sizes and a view 400 high, the centre of row 10 lies 696 down and gives
    // 496; row 0 gives 36 - 200, which is raised to 0.
    return std::clamp(-PositionOf(row).y - scrollView->Height() / 2, 0.0f, scrollView->MaxOffset());
}

void RecyclingList::JumpTo(int row) {
    scrollView->SetOffset(OffsetCentring(row));
    Recycle();
}

Routine RecyclingList::ScrollTo(int row, float seconds) {
    const auto scroll = [this, from = scrollView->Offset(), to = OffsetCentring(row)](float time) {
        scrollView->SetOffset(Lerp(from, to, Tavrin::Easing::QuadraticInOut(time)));
        Recycle();
    };
    return Tavrin::Tween::Progress(scroll, seconds, true);
}

void RecyclingList::Recycle() {
    const float top = scrollView->Offset();
    // With a pitch of 66, an offset of 300 and a height of 400, the view touches rows 4 to 10, and
    // the margin makes that 3 to 11.
    const int first = std::max(0, FloorToInt(top / Pitch()) - kMarginRows);
    const int last = std::min(rowCount_ - 1, FloorToInt((top + scrollView->Height()) / Pitch()) + kMarginRows);
    std::erase_if(cells_, [&](const auto& entry) {
        if (entry.first >= first && entry.first <= last) return false;
        spareCells_.emplace_back(entry.second)->SetActive(false);
        return true;
    });
    for (int row = first; row <= last; ++row) {
        if (cells_.contains(row)) continue;
        Widget& cell = TakeCell();
        cells_[row] = cell;
        Bind(cell, row);
        // Siblings stay in reading order.
        cell.Object().SetSiblingIndex(scrollView->Content().Object().ChildCount());
        // Taking the index of the next bound row puts the cell in front of it: row 3 goes before
        // row 4.
        if (const auto next = cells_.upper_bound(row); next != cells_.end()) {
            cell.Object().SetSiblingIndex(next->second->Object().SiblingIndex());
        }
    }
}

Widget& RecyclingList::TakeCell() {
    if (spareCells_.empty()) {
        return Spawn([this]() -> Widget& { return cellTemplate_(scrollView->Content()).At(Anchor::Top); });
    }
    Widget& cell = *spareCells_.back();
    spareCells_.pop_back();
    cell.SetActive(true);
    return cell;
}

void RecyclingList::Bind(Widget& cell, int row) const {
    cell.SetAnchoredPosition(PositionOf(row));
    binder_(cell, row);
}

}  // namespace Game
