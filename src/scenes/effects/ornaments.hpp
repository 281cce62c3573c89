#pragma once

#include "engine/ui/picture.hpp"
#include "scenes/prelude.hpp"

// The game's eye-catchers, for prizes and offers.
namespace Scenes {

/// Slowly turning rays.
Picture& AddSun(Widget& parent, float size, Color color);
/// A streak of light that goes to and fro over `face`, which must have its size.
void AddSweepingShine(Widget& face);
/// It takes over the button's scale.
void AddPulse(Widget& button);

}  // namespace Scenes
