#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/picture.hpp"

namespace Engine {

/// A floating stick. The widget is the area in which a finger may come down; the stick appears under that finger.
class Joystick : public Placeable<Joystick, Widget>, public Control {
public:
    float radius = 70;      ///< Units of travel for a full push.
    float deadZone = 0.1f;  ///< Pushes up to this share of the radius read as none.
    bool snapX = false;     ///< `Horizontal` reads -1, 0 or 1.
    bool snapY = false;

    /// The ring, and the knob inside it.
    Joystick& Pictured(Sprite base, Sprite knob);
    Picture& Base() const { return *base_; }
    Picture& Knob() const { return *knob_; }

    bool IsHeld() const { return base_->Object().IsActiveSelf(); }
    /// From -1 to 1, right and up; together no longer than 1 unless snapped.
    float Horizontal() const { return Read(0, snapX); }
    float Vertical() const { return Read(1, snapY); }
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    void Attach() override;
    void OnPress(Vec2 pixel) override;
    void OnDrag(Vec2 pixel, bool inside) override;
    void OnRelease(bool tapped) override;

private:
    float Read(int axis, bool snapped) const;

    Ref<Picture> base_;
    Ref<Picture> knob_;
    Vec2 push_{0};
};

}  // namespace Engine
