/*
 * Fills the three paint options for a car that was just kept and carries out what the option views
 * ask for. Initialize finds the car, works out its price with and without a coating, sets up the
 * views and opens the panel. The views then call back to preview a paint, save it and close.
 * Previews change only the car entity; the save goes through the showroom controller.
 */
#include "game/showroom/offers/after_keep_controller.hpp"

#include <numeric>

#include "engine/render/mesh_view.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

/// One of `count` paint ids from `first` on, but not `except`.
int DrawPaint(int first, int count, int except) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    // An id outside the range removes nothing. At least one id must be left for the draw.
    std::erase(ids, except);
    return Tavrin::ArrayExtensionMethods::Shuffle(ids).at(0);
}

}  // namespace

void AfterKeepController::Initialize(const std::string& carData) {
    const ShowroomCarData car = ShowroomCarData::Parse(carData).value();
    selectedColorIndex = car.colorID;
    currentEntity = showroomController->GetCarEntityByModelAndColor(car.modelID, car.colorID);
    // Without a car there is nothing to offer, so the selection phase is ended at once.
    if (!currentEntity) return HideUI();

    const float multiplier = ShowroomCarEntity::CoatingMultiplier();
    Log::Info("MULTIPLIER IS: {}", multiplier);
    carPrice = currentEntity->GetCustomizedCarPrice();
    // A car that comes coated has had its price raised already.
    const float plainPrice = currentEntity->isTexturedCar ? carPrice / multiplier : carPrice;

    OfferOwnPaint();
    OfferAnotherColor(plainPrice);
    // Built on the plain price so that a coating isn't counted twice: with a multiplier of 1.5, a
    // coated car at 1500 has a plain price of 1000 and gets 1500 here, not 2250.
    OfferCoating(plainPrice * multiplier);
    afterKeepPanel->SetActive(true);
    colorView1->SetViewAsSelected();
}

TextureSpritePair AfterKeepController::CoatingOf(int paintId) const {
    // Paint ids below kFirstCoatingId are colours and the rest are coatings. If it were 10, id 12
    // would be coating 2, in both lists, which must therefore keep the same order.
    const int index = paintId - kFirstCoatingId;
    return {showroomController->coatingList.at(index), showroomController->coatingSpriteList.at(index)};
}

void AfterKeepController::OfferOwnPaint() const {
    if (currentEntity->isTexturedCar) {
        Log::Info("TEXTURE IS SELECTED INSTEAD OF COLOR DURING RUNNER");
        colorView1->SetUpCoating(selectedColorIndex, CoatingOf(selectedColorIndex), carPrice, carPrice);
    } else {
        colorView1->SetUpColor(selectedColorIndex, currentEntity->paintables.at(0)->material->paint, carPrice);
    }
}

void AfterKeepController::OfferAnotherColor(float plainPrice) const {
    // Draws from ids 0 to kFirstCoatingId - 1, which index colorList directly. A coated car's own
    // id lies outside them, so no colour is left out.
    const int paintId = DrawPaint(0, kFirstCoatingId, selectedColorIndex);
    colorView2->SetUpColor(paintId, showroomController->colorList[paintId], plainPrice);
}

void AfterKeepController::OfferCoating(float coatedPrice) const {
    const int coatings = static_cast<int>(showroomController->coatingSpriteList.size());
    const int paintId = DrawPaint(kFirstCoatingId, coatings, selectedColorIndex);
    textureView->SetUpCoating(paintId, CoatingOf(paintId), carPrice, coatedPrice);
}

void AfterKeepController::PreviewOnCar(const AfterKeepItemView& view) const {
    if (view.itemType == ItemType::Color) {
        currentEntity->ChangeColor(view.assignedColor);
    } else {
        currentEntity->ChangeTexture(view.assignedTexture);
    }
}

void AfterKeepController::SaveColorOptionOnCar(int colorIndex) const {
    showroomController->UpdateCarSaveData(currentEntity->indexInSaveData, colorIndex);
}

void AfterKeepController::HideUI() const {
    showroomController->EndAfterKeepColorSelectionPhase();
    afterKeepPanel->SetActive(false);
}

void AfterKeepController::SetViewsDefaultSize() const {
    for (const Ref<AfterKeepItemView>& view : {colorView1, colorView2, textureView}) view->SetHighlighted(false);
}

}  // namespace Game
