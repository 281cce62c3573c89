#pragma once

#include <string>

#include "engine/tween/tween.hpp"
#include "game/ui/upgrades/upgrade_button.hpp"

namespace Game {

/// The main menu's two upgrades: the worth with which a run starts, and the factor on a car's selling price. It works
/// out their values and prices from the saved levels, and carries out the purchases.
class UpgradeController : public Component {
public:
    static constexpr const char* kValueLevelKey = "ValueUpgradeLevel";
    static constexpr const char* kResellerLevelKey = "ResellerUpgradeLevel";

    Ref<WidgetGroup> buttonCanvasGroup;
    Ref<UpgradeButton> valueButton, resellerButton;

    float valueUpgradeStartingPrice = 0;
    float valueUpgradePriceIncreaseMultiplier = 1;  ///< The price's growth for each level.
    float initialValueGiven = 0;                    ///< Start worth for each level.
    float currentValueUpgradeCost = 0;
    float currentValue = 0;

    float resellerPriceUpgradeStartingPrice = 0;
    float resellerPriceUpgradeIncreaseMultiplier = 1;
    float resellerMultiplierInitialAmount = 1;
    float resellerMultiplierIncreaseAmount = 0;
    float priceMultiplier = 1;  ///< "CAR_VALUE_MULTIPLIER", which scales both prices and the start worth.

    Color headerDefaultColor, headerHotRVColor;
    Sprite defaultButtonLightBG, defaultButtonDarkBG, hotRVButtonBG;

    float currentResellerUpgradeCost = 0;
    float currentResellerMultiplier = 1;

    /// Once, at start-up.
    void InitializeUpgradeController();
    void MainScreenLoaded();
    void UpdateButtonIcons() { InitializeButtons(false); }
    /// Redraws both buttons. Unless it is `fromUpgrade`, or this is the first level, they fade in.
    void InitializeButtons(bool fromUpgrade);
    void InitializeValueButton();
    void InitializeResellerButton();
    /// Gives the live runner the start worth.
    void UpdatePlayer() const;
    static void RecordUpgradeAnalytics(const std::string& initialString);

    void UpgradeButtonClicked(UpgradeButtonType buttonType, UpgradeButtonState buttonState);

    void UpgradeValue() { Purchase(Type::Value, Payment::Money); }
    void UpgradeValueRewarded() { Purchase(Type::Value, Payment::Reward); }
    void UpgradeValueHotRewarded() { Purchase(Type::Value, Payment::HotReward); }
    void UpgradeValueMultiplierTicket() { Purchase(Type::Value, Payment::Ticket); }
    void UpgradeResellerMultiplier() { Purchase(Type::Resell, Payment::Money); }
    void UpgradeResellerMultiplierRewarded() { Purchase(Type::Resell, Payment::Reward); }
    void UpgradeResellerMultiplierHotRewarded() { Purchase(Type::Resell, Payment::HotReward); }
    void UpgradeResellerMultiplierTicket() { Purchase(Type::Resell, Payment::Ticket); }

private:
    using Type = UpgradeButtonType;
    using Payment = UpgradeButtonState;

    float Price(float startingPrice, float growth, int level) const;
    void Purchase(Type type, Payment payment);
    /// Takes the money or the ticket, or notes the watched video, and redraws.
    void Settle(Type type, Payment payment);

    Tween fadeIn_;
};

}  // namespace Game
