/*
 * Turns touch events into a pressed state, signals and a drawn squash. Press, drag and release all
 * go through SetPressed, which stamps the time of each change; Squash derives the animation from
 * that stamp alone, so nothing needs updating per frame.
 */
#include "engine/ui/button.hpp"

#include <utility>

#include "engine/ui/interface.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/widget_walk.hpp"

namespace Engine {

void Button::OnPress(Vec2) {
    SetPressed(true);
    Service<Interface>().buttonPressed.Emit(*this);
}

void Button::OnDrag(Vec2, bool inside) { SetPressed(inside); }

void Button::OnRelease(bool tapped) {
    SetPressed(false);
    if (tapped) clicked.Emit();
}

void Button::SetPressed(bool pressed) {
    // OnDrag comes every frame while held; without this check each one would restart the squash
    // and emit again.
    if (std::exchange(pressed_, pressed) == pressed) return;
    changedAt_ = Time::Now(TimeBase::Real);
    pressedChanged.Emit(pressed);
}

float Button::Squash() const {
    constexpr float kDownSeconds = 0.05f;
    constexpr float kUpSeconds = 0.22f;
    const auto elapsed = static_cast<float>(Time::Now(TimeBase::Real) - changedAt_);
    // Half way down in the very frame of the press, so that the answer is immediate.
    if (pressed_) return Lerp(0.5f, 1.0f, Clamp01(elapsed / kDownSeconds));
    const float t = Clamp01(elapsed / kUpSeconds);
    // A fading cosine: 1 at t = 0, 0 at a third, about -0.33 at two thirds, where the button is
    // slightly enlarged, and 0 at the end.
    return (1 - t) * std::cos(t * 1.5f * kPi);
}

void Button::AdjustLook(WidgetContext& context) const {
    const float scale = Lerp(1.0f, pressedScale, Squash());
    // The shift keeps the centre in place: at scale 0.92, a centre at x = 100 goes to 92 + 8.
    context.transform *= ComposeMatrix({LocalRect().Centre() * (1 - scale), 0}, kNoRotation, Vec3(scale));
    Picture::AdjustLook(context);
    if (greysWhenDisabled && !IsInteractable()) context.style.mode = DrawMode::Greyscale;
}

std::string Button::Caption() const {
    for (const Label* label : Object().GetAllInTree<Label>()) {
        if (label->Object().IsActive() && label->HasPresence()) return label->Caption();
    }
    return {};
}

const Sprite& Button::ShownSprite() const {
    if (!IsInteractable() && disabledSprite) return disabledSprite;
    return pressed_ && pressedSprite ? pressedSprite : GetSprite();
}

}  // namespace Engine
