#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

/// A window on a longer `Content()`, which a finger drags and flings and which springs back from past its ends. A drag
/// that starts on a button inside scrolls, and the button is not clicked.
class ScrollView : public Placeable<ScrollView, Widget>, public Control {
public:
    /// In each frame in which the content has moved.
    Signal<> scrolled;

    /// Scrolls sideways rather than up and down. Call it before shaping the content.
    ScrollView& Horizontal();
    /// As wide as the view and hanging from its top, or as tall and starting at its left. Make it a `Column`, `Row` or
    /// `Grid`, or give it a length with `Tall` or `Wide`.
    Widget& Content() const { return *content_; }

    /// Units scrolled from the start, which is the top or the left.
    float Offset() const;
    float MaxOffset() const;
    /// Clamps, and stops any coasting.
    void SetOffset(float offset);
    /// 1 at the top and 0 at the bottom; sideways, 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// The offset that brings a descendant of the content as near to the middle of the view as it can come.
    float OffsetCentring(const Widget& item) const;
    void Halt() { velocity_ = 0; }
    /// Whether a finger that has gone this way means to scroll.
    bool Follows(Vec2 travel) const { return std::abs(travel[axis_]) >= std::abs(travel[1 - axis_]); }

    void Attach() override;
    void OnPress(Vec2 pixel) override;
    void OnDrag(Vec2 pixel, bool inside) override;
    void OnRelease(bool) override { held_ = false; }
    void OnLateFrame() override;

private:
    /// The content moves up, or to the left, as the offset grows.
    float Sign() const { return axis_ == 1 ? 1.0f : -1.0f; }
    float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void MoveContent(float offset);
    void Coast(float seconds);

    Ref<Widget> content_;
    int axis_ = 1;
    bool held_ = false;
    float grip_ = 0;      ///< The offset at which the finger would be at the view's pivot.
    float velocity_ = 0;  ///< Units a second.
    float reportedOffset_ = 0;
};

}  // namespace Engine
