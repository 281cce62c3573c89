#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class ShowroomCarEntity;
class ShowroomController;

/// Now and then, as the player enters the showroom, a buyer offers a raised price for one of the cars. Taking it costs
/// a video.
class ShowroomOfferManager : public Component {
public:
    Ref<ShowroomController> showroomController;
    Ref<SceneObject> callPanel, sellCarOfferPanel;
    Ref<Label> offerText, offeredFinalPriceText;
    Ref<Button> acceptSellCarButton, declineSellCarButton;
    Ref<Picture> carIcon;
    std::vector<Sprite> carIcons;  ///< By model.
    int showFrequency = 3;         ///< An offer on every so many entries.
    float priceMultiplier = 2;

    int showroomEnteredCount = 0;  ///< Since the last offer was due.
    bool canOfferSellCar = false;
    float carBoostedPrice = 0;  ///< Before the game's value multiplier.

    void ShowroomEntered();
    void DisableOfferPanel() { callPanel->SetActive(false); }

    void OnStart() override;

private:
    void ShowSellCarOffer();
    void Accept();
    void Decline();
    void Close();
    void OnRewarded();
    void CompleteSale();
    void TurnToOfferedCar() const;

    Ref<ShowroomCarEntity> offeredCar_;
};

}  // namespace Game
