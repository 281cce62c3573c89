/*
 * Hangs moving effects on widgets, adding for each the component that drives it and, where it
 * needs one, the object it acts on.
 */
#include "scenes/effects/ornaments.hpp"

#include "art/theme/sprites.hpp"
#include "game/ui/effects/idle_effects.hpp"

namespace Scenes {

Picture& AddSun(Widget& parent, float size, Color color) {
    Picture& sun = parent.AddPicture("sun", SpriteOf(Decor::Rays)).Sized(size).Tinted(color);
    sun.Object().Add<SunRotate>().rotateAxis = -2;
    return sun;
}

void AddSweepingShine(Widget& face) {
    constexpr float kWidth = 120;
    Widget& window = face.AddWidget("shine").Fill(3, 10, 3, 3).Clipped(16);
    auto& shine = window.Object().Add<ShineEffect>();
    Picture& streak = window.AddPicture("shineEffectTarget", SpriteOf(Decor::Shine)).Wide(kWidth).FillY();
    streak.Tinted(kWhite.WithAlpha(0.35f)).Into(shine.shineEffectTarget);
    // Half the face plus half the streak puts the streak just beyond the clipped window: a face
    // 300 wide gives an end of 210 and a start of -210.
    shine.shineEndX = (face.Width() + kWidth) / 2;
    shine.shineStartX = -shine.shineEndX;
}

void AddPulse(Widget& button) { button.Object().Add<ButtonPulse>().buttonTransform = button.Object(); }

}  // namespace Scenes
