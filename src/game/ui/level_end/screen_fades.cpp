/*
 * Changes a screen in two steps: `TakeOver` ends its running tweens and switches its touches, and
 * then the alpha is faded or set.
 */
#include "game/ui/level_end/screen_fades.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/widget_tweens.hpp"

namespace Game::ScreenFades {
namespace {

void TakeOver(WidgetGroup& screen, bool takesTouches) {
    // An older fade left running would go on writing the alpha against the new one.
    Tweens::KillOwnedBy(screen);
    screen.interactable = screen.blocksTouches = takesTouches;
}

}  // namespace

void FadeIn(WidgetGroup& screen) {
    TakeOver(screen, true);
    Tweens::Fade(screen, 1, kPanelSeconds).Protected();
}

void FadeOut(WidgetGroup& screen, float seconds) {
    TakeOver(screen, false);
    // A screen that is already invisible gets no tween, so callers may fade out screens without
    // asking which is open.
    if (screen.alpha > 0) Tweens::Fade(screen, 0, seconds).Protected();
}

void SetShown(WidgetGroup& screen, bool shown) {
    TakeOver(screen, shown);
    screen.alpha = shown ? 1 : 0;
}

}  // namespace Game::ScreenFades
