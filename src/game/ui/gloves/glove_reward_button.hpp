#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class GloveSelectionHandler;

enum class GloveButtonState {
    Active,    ///< Owned, not worn.
    Selected,  ///< Worn.
    Ticket,    ///< Locked, and offered for a ticket.
    Reward,    ///< Locked, and offered for a video.
};

/// One glove of the glove panel.
class GloveRewardButton : public Component {
public:
    Ref<SceneObject> purchaseOptionVisuals;  ///< Shown while it is locked.
    Ref<Label> purchaseOptionText;
    Ref<Picture> purchaseOptionImage;
    Ref<Button> gloveButton;
    bool useOriginalText = false;  ///< Leaves "USE" and "FREE" untranslated.
    Ref<Widget> selectedImage;
    GloveButtonState state = GloveButtonState::Reward;

    void InitializeButton(int buttonIndex, GloveSelectionHandler& handler);
    /// A locked glove is offered for a ticket if the player has one.
    void UpdateButtonVisuals();
    void OnGlovebuttonClicked();

private:
    Ref<GloveSelectionHandler> gloveSelectionHandler_;
    int gloveID_ = 0;
};

}  // namespace Game
