#include "engine/ui/joystick.hpp"

namespace Engine {

void Joystick::Attach() {
    Widget::Attach();
    Blocking().AddPicture("base").Hidden().Into(base_).AddPicture("knob").Into(knob_);
}

Joystick& Joystick::Pictured(Sprite base, Sprite knob) {
    base_->SetSprite(std::move(base));
    knob_->SetSprite(std::move(knob));
    return *this;
}

void Joystick::OnPress(Vec2 pixel) {
    base_->SetScreenPosition(pixel);
    base_->SetActive(true);
}

void Joystick::OnDrag(Vec2 pixel, bool) {
    const Vec2 push = (FromScreen(pixel) - Vec2(base_->Object().LocalPosition())) / radius;
    const float length = glm::length(push);
    push_ = length <= deadZone ? Vec2(0) : push / std::max(1.0f, length);
    knob_->SetAnchoredPosition(push_ * radius);
}

void Joystick::OnRelease(bool) {
    push_ = Vec2(0);
    knob_->SetAnchoredPosition(push_);
    base_->SetActive(false);
}

float Joystick::Read(int axis, bool snapped) const {
    if (!snapped) return push_[axis];
    // Eight directions, each with an equal share of the circle.
    const bool counts = std::abs(push_[axis]) > glm::length(push_) * std::sin(Radians(22.5f));
    return counts ? glm::sign(push_[axis]) : 0;
}

}  // namespace Engine
