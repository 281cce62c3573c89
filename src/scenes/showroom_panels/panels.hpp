#pragma once

#include "art/kit/kit.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "scenes/prelude.hpp"

namespace Scenes::ShowroomPanels {

/// Needs `hub.customizationController` with its parts.
void BuildCarView(SceneObject& root, GameManager& hub);
/// The three kinds of part and their rows, filling `tray`.
void BuildCustomizationPanel(Widget& tray, CustomizationController& controller);
void BuildPaintChoice(SceneObject& root, GameManager& hub);
void BuildSellOffer(SceneObject& root, GameManager& hub);

}  // namespace Scenes::ShowroomPanels
