#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class BoxOpeningManager;

/// One chest of the chest room. It shows what the room puts in it; the room decides what a press does.
class ChestObjectUI : public Component {
public:
    Ref<BoxOpeningManager> room;
    Ref<Button> ChestButton;
    Ref<Picture> BoxImage;  ///< The closed chest.
    // The content and the rays behind it rest at the origin of their parents.
    Ref<Picture> ContentImage;
    Ref<Picture> JapanSun;
    Ref<Label> MoneyAmountText;

    bool IsOpened() const { return isOpened_; }
    float MoneyAmount() const { return moneyAmount_; }

    /// An amount of 0 is a gift, which shows none.
    void Fill(const Sprite& content, float moneyAmount);
    void ShowContent();
    /// Holds the content up at that point of the world for a while, then tells the room.
    void RevealPrize(Vec3 stage);
    /// Empty, shut and locked, wherever its animations were.
    void Close();

    void OnStart() override;

private:
    void OnClickChest();
    void ResetContentPrice();
    void ResetButtonsAfterReveal();

    bool isOpened_ = false;
    float moneyAmount_ = 0;
};

}  // namespace Game
