#pragma once

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class UpgradeController;

enum class UpgradeButtonType { Value, Resell };
/// How the next click pays. A hot video grants two levels.
enum class UpgradeButtonState { Money, Reward, Ticket, HotReward };

/// Shows one upgrade and picks how it is paid: with money if there is enough, else with a ticket, else with a video.
class UpgradeButton : public Component {
public:
    Ref<UpgradeController> upgradeController;
    Ref<Button> upgradeButton;
    UpgradeButtonType buttonType = UpgradeButtonType::Value;
    Ref<Label> AmountText, upgradePriceText, levelText;
    Ref<SceneObject> buttonMoneyIconAndText, buttonRewardIconAndText, buttonTicketIconAndText;
    Ref<SceneObject> buttonParticleSystem, sparkleParticleSystem;  ///< Shown while hot.
    Ref<Picture> buttonBG, currentValueBG, buttonHeaderBG, priceTextBG;
    Ref<Label> rewardGetText;
    std::string analyticsString;   ///< The design event of a click.
    std::string suggestionString;  ///< The placement reported when the video is offered.
    std::string levelSaveString;   ///< The key of the upgrade's level.

    int rewardSuggestCount = 0;  ///< Video offers since the last rewarded upgrade. Not saved.
    bool alreadyInitialized = false;
    bool hotRVEnabled = false;
    bool recentlySetReward = false;  ///< This offer has been counted.
    UpgradeButtonState buttonState = UpgradeButtonState::Money;

    void Initialize(UpgradeController& controller, const std::string& currentPrice, const std::string& currentAmount);
    void UpdateButtonVisuals(float currentUpgradeCost);
    void SetDefaultVisuals() { ShowHeat(false); }
    void OnButtonClick();
    /// Decides, at the end of the frame, whether the video on offer is hot.
    Routine SwitchValueButtonHotRVStatus();
    void ResetOnFirstVisible() { hotRVEnabled = recentlySetReward = false; }
    void ResetHotStatus();

private:
    void OfferVideo();
    void ShowHeat(bool hot);
};

}  // namespace Game
