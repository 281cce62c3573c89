#pragma once

#include <string>
#include <vector>

#include "engine/core/runtime.hpp"
#include "engine/ui/touch_router.hpp"
#include "engine/ui/widget.hpp"

namespace Engine {

class Layout;
class TextField;

/// A widget that is active, on screen and not faded out.
struct VisibleWidget {
    Ref<Widget> widget;
    std::string name;
    Rect rect;              ///< What shows of it, in pixels from the screen's bottom left.
    std::string text;       ///< Without colour tags. A button has that of its first label.
    bool tappable = false;  ///< A press at the centre of `rect` would reach it, and it would answer.
};

/// The service behind every canvas: it fits them to the screen, runs their layouts and hands them touches and typing.
/// While the game is covered, only canvases on overlay objects can be touched.
class Interface : public Owner {
public:
    /// The least room that a screen canvas ever has, in its units.
    static inline const Vec2 kReferenceSize{540, 960};

    Interface();

    /// Any button has gone down: the place for a click sound.
    Signal<Button&> buttonPressed;

    float PixelsPerUnit() const;
    /// In canvas units from the centre of the screen. Not for `Frame::Parent`.
    Rect Area(Frame frame) const;
    /// Canvas units at the bottom that `Frame::SafeArea` leaves to a banner.
    float BottomInset() const { return bottomInset_; }
    void SetBottomInset(float units);

    /// What a finger at that pixel would land on.
    TouchHit HitTest(Vec2 pixel) const;
    /// Whether the interface keeps a touch at that pixel from the game.
    bool Blocks(Vec2 pixel) const { return HitTest(pixel).widget != nullptr; }
    /// Whether a finger at that pixel would be on the interface rather than on the world behind it: on a widget that
    /// blocks, or on a label or picture that shows on a screen canvas. What lies in a group that lets touches through,
    /// such as a hint drawn over the game, doesn't count, nor does a widget that draws nothing.
    bool Shows(Vec2 pixel) const;
    /// From back to front; with a name, only those that bear it.
    std::vector<VisibleWidget> VisibleWidgets(std::string_view name = {}) const;

    TextField* FocusedField() const { return focusedField_.Get(); }
    void Focus(TextField* field);

    void Register(Canvas& canvas);
    void Register(Layout& layout);

private:
    /// The running canvases, from back to front.
    std::vector<Canvas*> OrderedCanvases() const;
    void FitToScreen();
    void AnswerInput();
    void ArrangeLayouts();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Layout>> layouts_;
    TouchRouter router_;
    Ref<TextField> focusedField_;
    float bottomInset_ = 0;
    Rect fittedScreen_;
    Rect fittedSafeArea_;
};

}  // namespace Engine
