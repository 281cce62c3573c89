#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class ChestObjectUI;

/// The chest room: three keys for nine chests, and three more for a ticket or a video. One chest holds the prize,
/// which is the next gift spoiler or, once all are won, a large sum; the others hold money. Its object is the room.
class BoxOpeningManager : public Component {
public:
    static constexpr int kKeysAtOnce = 3;

    std::vector<Sprite> PriceSprites;  ///< The gift spoilers, in the order in which they are won.
    Sprite MoneySprite;
    Ref<Picture> PriceImage;
    Ref<Label> MoneyPriceText;
    // Amounts count in the multiplier that the room is opened with.
    float MoneyPriceAmount = 0;
    std::vector<float> MoneyAmountList;
    std::vector<Ref<SceneObject>> AnimatedUIObjects;  ///< They pop in one by one; the key icons are among them.
    std::vector<Ref<ChestObjectUI>> ChestObjects;
    std::vector<Ref<SceneObject>> KeysOwned;
    Ref<SceneObject> KeysOwnedPanel;
    Ref<Button> MoreKeysButton, NoThanksButton;
    Ref<SceneObject> PriceGoPos;  ///< Where a found prize is held up.

    /// Opens the room.
    void PopulatePanel(float priceMultiplier);
    /// Uses a key on that chest, unless a prize is being revealed.
    void Open(ChestObjectUI& chest);
    /// The prize is back in its chest.
    void EndReveal();

    void OnStart() override;

private:
    void SetChests();
    void PutPrizeIn(ChestObjectUI& chest);
    void PutMoneyIn(ChestObjectUI& chest);
    Routine AnimateChestsComeOut();
    /// Moves the prize to that chest.
    void SwitchPriceAndMoney(ChestObjectUI& chest);
    void ChestOpened(float moneyAmount);
    /// Lets the unopened chests be pressed, or not.
    void SwitchButtons(bool interactable);

    void EnableMoreKeys();
    void EnableNoThanks();
    void ShowMoreKeysRewardedVideo();
    void MoreKeysClicked();
    static void RecordMoreKeys(const std::string& initialString);
    void NoThanksClicked();
    void ResetChests();

    Sprite priceSprite_;
    Ref<ChestObjectUI> prizeChest_;
    float priceMultiplier_ = 1;
    float totalMoneyEarned_ = 0;
    int keyCount_ = 0;
    int openedChestsCount_ = 0;
    bool isPricesEnded_ = false;  ///< The prize is money.
    bool isRevealingPrice_ = false;
    bool isPriceFound_ = false;
};

}  // namespace Game
