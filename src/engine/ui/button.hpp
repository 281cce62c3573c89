#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/picture.hpp"

namespace Engine {

/// A picture that can be pressed. It squashes, children and all, while held; that is only drawn, so it never fights a
/// tween of the object's scale, and it runs on real time.
class Button : public Placeable<Button, Picture>, public Control {
public:
    Button() { blocksTouches = true; }

    /// The finger was lifted on the button.
    Signal<> clicked;
    /// The button went down (true), or came up for whatever reason (false).
    Signal<bool> pressedChanged;

    Sprite pressedSprite;   ///< Shown while held, if there is one.
    Sprite disabledSprite;  ///< Shown while not interactable, if there is one.
    bool greysWhenDisabled = true;
    float pressedScale = 0.92f;

    bool IsPressed() const { return pressed_; }

    /// Connects a lambda, or a method of `owner`, to `clicked`.
    template <class T, class Handler>
    Button& OnClick(T& owner, Handler handler) {
        clicked.Connect(owner, std::move(handler));
        return *this;
    }

    void OnPress(Vec2 pixel) override;
    void OnDrag(Vec2 pixel, bool inside) override;
    void OnRelease(bool tapped) override;
    bool KeepsDrags() const override { return false; }
    void AdjustLook(WidgetContext& context) const override;
    std::string Caption() const override;

protected:
    const Sprite& ShownSprite() const override;

private:
    void SetPressed(bool pressed);
    /// From 0 at rest to 1 fully down; a little below 0 as it springs back.
    float Squash() const;

    bool pressed_ = false;
    double changedAt_ = -1;  ///< Real seconds.
};

}  // namespace Engine
