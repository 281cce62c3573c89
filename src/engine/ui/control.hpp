#pragma once

#include "engine/core/math.hpp"

namespace Engine {

/// A second base for widgets that answer touches. A press on one of its descendants counts as a press on it.
/// Positions are pixels from the screen's bottom left; one finger holds a control at a time.
class Control {
public:
    bool IsInteractable() const { return interactable_; }
    /// A control that is not interactable still keeps touches from what lies behind it.
    void SetInteractable(bool interactable) { interactable_ = interactable; }

    virtual void OnPress(Vec2 /*pixel*/) {}
    /// Each frame while held, moving or not.
    virtual void OnDrag(Vec2 /*pixel*/, bool /*inside*/) {}
    /// `tapped` when the finger was lifted on the control; otherwise it slid off, or the press was taken away.
    virtual void OnRelease(bool /*tapped*/) {}
    /// False lets a scroll view round it take over a finger that starts to drag.
    virtual bool KeepsDrags() const { return true; }

protected:
    ~Control() = default;

private:
    bool interactable_ = true;
};

}  // namespace Engine
