#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

namespace Engine {

/// Lines up the children of its object's widget, and offers the room they take as that widget's natural size. Added by
/// `Row`, `Column`, `Grid` and `Arranged`.
///
/// Children are placed late in a frame in which their number, order or sizes changed; in between they may be animated.
class Layout : public Component {
public:
    Arrangement arrangement;

    /// Does at once what would be done at the end of the frame, for code that needs the positions now.
    void Arrange();

    void OnCreate() override;

private:
    struct Item {
        Widget* widget;  ///< Only compared once the frame is over.
        Vec2 size;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> GatherItems() const;
    /// Each item's cell, measured right and down from the top left of them all.
    std::vector<Rect> Cells(const std::vector<Item>& items) const;

    std::vector<Item> placedItems_;
    Arrangement placedArrangement_;
    Rect placedIn_;
};

}  // namespace Engine
