#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/scroll_view.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Fills a scroll view with any number of rows of one height, using only as many cells as can be seen. A cell that
/// scrolls out is hidden, and is bound to the next row that scrolls in. Rows count from 0 at the top.
class RecyclingList : public Component {
public:
    /// Builds a cell under the view's content.
    using CellTemplate = std::function<Widget&(Widget& content)>;
    using Binder = std::function<void(Widget& cell, int row)>;

    Ref<ScrollView> scrollView;
    float rowHeight = 60;
    float spacing = 6;  ///< Between rows, and at both ends.

    /// Cells are bound late in the first frame in which the list is shown, or by a jump.
    void Generate(CellTemplate cellTemplate, int rowCount, Binder binder);
    /// Binds every cell in use again and puts it back in its place.
    void Rebind();

    /// These two bring a row as near to the middle as it can come.
    void JumpTo(int row);
    Routine ScrollTo(int row, float seconds);

    /// The cells in use, by row.
    const std::map<int, Ref<Widget>>& Cells() const { return cells_; }
    /// A cell's anchored position in that row.
    Vec2 PositionOf(int row) const { return {0, -spacing - rowHeight / 2 - static_cast<float>(row) * Pitch()}; }
    float Pitch() const { return rowHeight + spacing; }

    void OnLateFrame() override { Recycle(); }

private:
    float OffsetCentring(int row) const;
    void Recycle();
    Widget& TakeCell();
    void Bind(Widget& cell, int row) const;

    CellTemplate cellTemplate_;
    Binder binder_;
    int rowCount_ = 0;
    std::map<int, Ref<Widget>> cells_;
    std::vector<Ref<Widget>> spareCells_;
};

}  // namespace Game
