#include "engine/ui/layout.hpp"

#include <algorithm>

#include "engine/ui/interface.hpp"

namespace Engine {

void Layout::OnCreate() { Service<Interface>().Register(*this); }

void Layout::Arrange() {
    Widget& owner = *Ref<Widget>(Object().Get<Widget>());
    std::vector<Item> items = GatherItems();
    if (items == placedItems_ && arrangement == placedArrangement_ && owner.LocalRect() == placedIn_) return;

    const std::vector<Rect> cells = Cells(items);
    Vec2 block(0);
    for (const Rect& cell : cells) block = glm::max(block, cell.Max());
    const Vec2 lowPadding(arrangement.padding.x, arrangement.padding.y);
    const Vec2 highPadding(arrangement.padding.z, arrangement.padding.w);
    owner.SetNaturalSize(block + lowPadding + highPadding);

    const Vec2 align = SharesOf(arrangement.align);
    const Vec2 spare = owner.Size() - lowPadding - highPadding - block;
    const Vec2 blockMin = owner.LocalRect().Min() + lowPadding + spare * align;
    const Vec2 alignInCell = arrangement.flow == Flow::Grid ? Vec2(0.5f) : align;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Widget& child = *items[i].widget;
        const Vec2 cellMin = blockMin + Vec2(cells[i].x, block.y - cells[i].Max().y);
        const Vec2 pivot = cellMin + (cells[i].Size() - items[i].size) * alignInCell + items[i].size * child.Pivot();
        const Vec3 current = child.Object().LocalPosition();
        child.Object().SetLocalPosition(
            {child.IsStretched(0) ? current.x : pivot.x, child.IsStretched(1) ? current.y : pivot.y, current.z});
    }
    placedItems_ = std::move(items);
    placedArrangement_ = arrangement;
    placedIn_ = owner.LocalRect();
}

std::vector<Layout::Item> Layout::GatherItems() const {
    std::vector<Item> items;
    items.reserve(placedItems_.size());
    for (const auto& object : Object().Children()) {
        Widget* child = object->IsActiveSelf() ? object->Get<Widget>() : nullptr;
        if (!child || child->ignoresLayout) continue;
        // A plain widget stretches only because nobody has placed it yet.
        for (int axis = 0; axis < 2; ++axis) {
            if (child->lengthGiven_[axis] || !child->IsStretched(axis)) continue;
            child->anchorMin_[axis] = child->anchorMax_[axis] = 0.5f;
            child->Resolve();
        }
        if (child->IsStretched(0) && child->IsStretched(1)) continue;
        if (auto* inner = object->Get<Layout>(); inner && inner->IsEnabled()) inner->Arrange();
        // What stretches takes its length from the owner, so it must not count towards the owner's.
        items.push_back(
            {child, {child->IsStretched(0) ? 0 : child->Width(), child->IsStretched(1) ? 0 : child->Height()}});
    }
    if (arrangement.reversed) std::ranges::reverse(items);
    return items;
}

std::vector<Rect> Layout::Cells(const std::vector<Item>& items) const {
    Vec2 largest(0);
    for (const Item& item : items) largest = glm::max(largest, item.size);

    std::vector<Rect> cells;
    Vec2 corner(0);
    for (const Item& item : items) {
        const Vec2 size(arrangement.flow == Flow::Row ? item.size.x : largest.x,
                        arrangement.flow == Flow::Column ? item.size.y : largest.y);
        cells.push_back(Rect::FromCorners(corner, corner + size));
        const bool endsLine = arrangement.flow == Flow::Column ||
                              (arrangement.flow == Flow::Grid && cells.size() % std::max(1, arrangement.columns) == 0);
        const Vec2 next = corner + size + arrangement.spacing;
        corner = endsLine ? Vec2(0, next.y) : Vec2(next.x, corner.y);
    }
    return cells;
}

}  // namespace Engine
