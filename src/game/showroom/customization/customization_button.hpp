#pragma once

#include <string>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/showroom/customization/part_prices.hpp"

namespace Game {

class ShowroomCarEntity;

/// What a press does: pay money, ask for a video, spend a ticket, or fit a part that is owned.
enum class CustomizationButtonState { Money, Reward, Ticket, Purchased };

/// One part in a row of the customization panel. A part that has been bought once is owned for every car.
class CustomizationButton : public Component {
public:
    Ref<Button> button;
    Ref<Picture> iconPlacement;
    Ref<SceneObject> buyContainer, rewardedContainer, ticketContainer;
    Ref<Label> costText, rewardCountText, ticketCountText;
    Ref<Label> selectedText;
    Ref<SceneObject> checkImage;
    Ref<Picture> frameImage;
    Color defaultColor, selectedColor, RewardedColor;

    // The scene sets these on a gift's button; the others take them from the price list.
    CustomizationType itemType = CustomizationType::Rim;
    CustomizationButtonState buttonState = CustomizationButtonState::Money;
    int giftItemIndex = 0;

    int itemIndex = 0;
    PurchaseType pType = PurchaseType::Money;
    float itemCost = 0;
    int rewardCountNeed = 1;  ///< Videos or tickets.
    int rewardProgress = 0;
    std::string rewardProgressKey;
    Ref<ShowroomCarEntity> currentCarEntity;

    /// `item.cost` is the price here, not what the part adds to a car.
    void InitializeButtonFromJson(const CustomizationItem& item, int index, CustomizationType type,
                                  const Ref<ShowroomCarEntity>& carEntity,
                                  const CustomizationItemExtended& extendedItem);
    /// Also hides the button until its gift has been won.
    void InitializeGiftButton();
    void UpdateButtonVisuals();

    void OnStart() override;

private:
    std::string OwnedKey() const;
    CustomizationButtonState CurrentState() const;
    void ShowPriceContainer();
    void CheckSelection();
    bool IsFitted() const;

    void OnButtonClicked();
    void Buy();
    void Progress();
    void Unlock();
    void Fit() const;
};

}  // namespace Game
