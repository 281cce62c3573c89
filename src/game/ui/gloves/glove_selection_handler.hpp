#pragma once

#include <vector>

#include "game/ui/gloves/glove_reward_button.hpp"

namespace Game {

/// The panel in which gloves are unlocked and put on. Every list has one entry for each glove, in the avatar's order.
class GloveSelectionHandler : public Component {
public:
    Ref<SceneObject> glovePanel;
    Ref<WidgetGroup> mainMenuGroup;  ///< All that would stand in front of the hands.
    std::vector<Ref<GloveRewardButton>> gloveButtons;
    std::vector<int> ActivatedList;  ///< 1 for a glove that is owned. Saved as "GlovesActivated".
    std::vector<Ref<Picture>> gloveImageInButtons;
    std::vector<Sprite> maleGloves, femaleGloves;

    void PanelActivated();
    void PanelDeactivated();

    /// Puts on a glove that is owned.
    void GloveSelected(int gloveID);
    void GloveTicketClicked(int gloveID);
    void GloveRewardClicked(int gloveID);
    void RewardedGlove() { Unlock(rewardedGloveID_); }
    void LoadGloves();
    void UpdateButtonVisuals() const;

    void OnStart() override;

private:
    void LoadActivatedList();
    void Unlock(int gloveID);
    void MarkAsWorn(int gloveID);
    void ShowPanel(bool shown) const;

    Ref<GloveRewardButton> selectedButton_;
    int rewardedGloveID_ = 0;  ///< Waits for its video.
};

}  // namespace Game
