#pragma once

#include "engine/ui/widget.hpp"
#include "game/prelude.hpp"

/// Shows and hides screens that are groups of widgets. Touches follow at once, so a screen that is on its way out
/// can't be pressed again. Each call replaces the fade before it, and a level load stops none.
namespace Game::ScreenFades {

inline constexpr float kPanelSeconds = 0.5f;

void FadeIn(WidgetGroup& screen);
void FadeOut(WidgetGroup& screen, float seconds = kPanelSeconds);
void SetShown(WidgetGroup& screen, bool shown);

}  // namespace Game::ScreenFades
