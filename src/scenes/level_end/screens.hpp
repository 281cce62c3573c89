#pragma once

#include "art/kit/kit.hpp"
#include "engine/storage/data_node.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/prelude.hpp"

// The screens of the level end, and the pieces that they share.
namespace Scenes::LevelEnd {

void BuildSellOrKeep(Widget& page, UIManager& ui);
void BuildWheel(SceneObject& root, UIManager& ui, const DataNode& tuning);
void BuildDial(SceneObject& root, UIManager& ui, const DataNode& tuning);
void BuildChestRoom(SceneObject& root, UIManager& ui, const DataNode& tuning);

/// A title just below the counters.
Widget& AddTitle(Widget& page, std::string name, const char* textKey, Tone tone);
/// A button whose look gives the key of its caption.
Kit::ButtonParts AddChoice(Widget& parent, std::string name, const Kit::ButtonLook& look);
/// Likewise, and it shows a ticket in place of the video while the player has one.
Kit::OfferParts AddOffer(Widget& parent, std::string name, const Kit::ButtonLook& look);
Button& AddDecline(Widget& parent, std::string name);

}  // namespace Scenes::LevelEnd
