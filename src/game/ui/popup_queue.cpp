#include "game/ui/popup_queue.hpp"

#include <algorithm>

namespace Game {
namespace {

constexpr float kFadeSeconds = 0.2f;

bool IsOpen(const Ref<Widget>& panel) { return panel && panel->Object().IsActive(); }

}  // namespace

void PopupQueue::OnLateFrame() {
    if (!IsOpen(seen_)) {
        const auto next = std::ranges::find_if(panels, IsOpen);
        seen_ = next == panels.end() ? nullptr : *next;
    }
    for (const Ref<Widget>& panel : panels) {
        WidgetGroup& group = panel->Group();
        if (panel == seen_) {
            group.alpha = std::min(group.alpha + Time::Delta(TimeBase::Real) / kFadeSeconds, 1.0f);
        } else {
            group.alpha = IsOpen(panel) ? 0 : 1;
        }
        // The second press of a double tap must not answer the panel that comes next.
        group.interactable = group.alpha == 1;
    }
}

}  // namespace Game
