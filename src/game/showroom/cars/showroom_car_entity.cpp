/*
 * Dresses a showroom car in its paint and parts, saves changed parts and works out the price.
 * Saved parts arrive through the setup methods, which only show them, while `CustomizeItem` shows
 * a part, saves it and reports it to the missions. Both ways meet in `ShowPart`, which also
 * records the selected indexes that the price is later computed from. Where a part is saved
 * depends on `isSpecialCar`: under the car's own key, or through the showroom controller.
 */
#include "game/showroom/cars/showroom_car_entity.hpp"

#include "engine/storage/key_value_store.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/core/remote_variables/in_range.hpp"
#include "game/showroom/cars/showroom_controller.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"

namespace Game {
namespace {

/// What a part adds that has no price of its own, such as a gift.
constexpr float kUnlistedPartValue = 50000;

/// Answers whether there is one of that index.
bool ShowOnly(const std::vector<Ref<SceneObject>>& parts, int index) {
    // An index outside the list, such as `kNoPart`, hides them all.
    for (int i = 0; i < std::ssize(parts); ++i) parts[i]->SetActive(i == index);
    return index >= 0 && index < std::ssize(parts);
}

// No part adds nothing, and an index past the priced list adds the fixed value.
float PartValue(CustomizationType type, int index) {
    if (index < 0) return 0;
    const std::vector<CustomizationItem>& parts = Hub().customizationController->PartsOf(type);
    return index < std::ssize(parts) ? parts[index].cost : kUnlistedPartValue;
}

}  // namespace

void ShowroomCarEntity::OnCreate() {
    customizedCarPrice = carPrice;
    initialBodyPos = carBody->LocalPosition();
    ScaleGlows(1.2f);
    // Other cars have no key of their own, and get their parts from the owned list.
    if (specialCarID.empty()) return;
    specialCarCustomizationString = Store().GetString(specialCarID, kNoCustomization);
    // Checked once here, so that the later calls of `value()` on this string find five numbers.
    if (!ShowroomCarData::Parse(specialCarCustomizationString)) {
        Log::Error("{} holds \"{}\"; the car has no parts.", specialCarID, Log::Outside(specialCarCustomizationString));
        specialCarCustomizationString = kNoCustomization;
    }
    Store().SetString(specialCarID, specialCarCustomizationString);
}

void ShowroomCarEntity::OnStart() { ResetRimPosReferences(); }

void ShowroomCarEntity::ResetRimPosReferences() {
    rimCamPosVector = rimCameraPosition->Position();
    rimCamRotVector = rimCameraPosition->Euler();
}

void ShowroomCarEntity::ChangeColor(Color color) {
    for (const auto& panel : paintables) {
        panel->OwnMaterial().paint = color;
        panel->OwnMaterial().pattern = nullptr;
    }
    // The price reads this flag, so plain paint must take the coating's multiplier away again.
    isTexturedCar = false;
}

void ShowroomCarEntity::ChangeTexture(TexturePtr texture) {
    for (const auto& panel : paintables) {
        // The paint is set to white along with the pattern, so that no earlier colour stays on the
        // material.
        panel->OwnMaterial().paint = kWhite;
        panel->OwnMaterial().pattern = texture;
    }
    isTexturedCar = true;
}

void ShowroomCarEntity::SetupShowroomCar(const ShowroomCarData& carData, int indexInData) {
    carModelID = carData.modelID;
    indexInSaveData = indexInData;
    SetupCarInitial(carData.rimID, carData.spoilerID, carData.windowID);
}

void ShowroomCarEntity::SetupCarInitial(int rimIndex, int spoilerIndex, int windowIndex) {
    // Negative indexes are skipped, so the car keeps what it already shows for that part.
    if (rimIndex >= 0) ShowPart(CustomizationType::Rim, rimIndex);
    if (spoilerIndex >= 0) ShowPart(CustomizationType::Spoiler, spoilerIndex);
    if (windowIndex >= 0) ShowPart(CustomizationType::Window, windowIndex);
    // This can set the flag but not clear it. A car with saved parts therefore doesn't count as
    // newly customized at its next part.
    hasCustomization |= rimIndex >= 0 || spoilerIndex >= 0 || windowIndex >= 0;
}

void ShowroomCarEntity::ParseSpecialCarData() {
    const ShowroomCarData data = ShowroomCarData::Parse(specialCarCustomizationString).value();
    selectedRimIndex = data.rimID;
    selectedSpoilerIndex = data.spoilerID;
    selectedWindowIndex = data.windowID;
}

void ShowroomCarEntity::SetupSpecialShowroomCar() {
    ParseSpecialCarData();
    SetupCarInitial(selectedRimIndex, selectedSpoilerIndex, selectedWindowIndex);
}

void ShowroomCarEntity::ClearSpecialCar() {
    specialCarCustomizationString = kNoCustomization;
    Store().SetString(specialCarID, specialCarCustomizationString);
    using enum CustomizationType;
    for (const CustomizationType type : {Rim, Spoiler, Window}) ShowPart(type, kNoPart);
    hasCustomization = false;
}

void ShowroomCarEntity::ShowPart(CustomizationType type, int index) {
    switch (type) {
        case CustomizationType::Rim:
            selectedRimIndex = index;
            // The initial rim shows exactly when no rim of the list does. The index is kept even
            // if this car lacks that rim, so the price still counts it.
            return initialRim->SetActive(!ShowOnly(rimList, index));
        case CustomizationType::Spoiler:
            selectedSpoilerIndex = index;
            ShowOnly(spoilerList, index);
            return;
        case CustomizationType::Window:
            selectedWindowIndex = index;
            return Tint(index);
    }
}

void ShowroomCarEntity::Tint(int index) {
    const std::vector<Color>& tints = Hub().customizationController->windowColorList;
    if (index < 0 || index >= std::ssize(tints)) return;
    for (const auto& glass : glasses) glass->OwnMaterial().color = tints[index];
}

void ShowroomCarEntity::CustomizeItem(CustomizationType type, int itemIndex) {
    // A negative index is ignored, so parts can't be taken off this way.
    if (itemIndex < 0) return;
    ShowPart(type, itemIndex);
    SavePart(type, itemIndex);
    if (type != CustomizationType::Window) {
        Tweens::PunchPosition(*carBody, {0, -0.06f, 0}, 0.6f, 8, 1).OnComplete(*this, [this] {
            // Punches add up, so only the last of several may settle the body.
            if (!Tweens::IsAnyPlaying(*carBody)) carBody->SetLocalPosition(initialBodyPos);
        });
    }
    using enum DailyMissionType;
    DailyMissionManager& missions = *Hub().dailyMissionManager;
    // The array follows the order of `CustomizationType`, whose value is the index; the two must
    // change together.
    missions.ProgressMetaMission(1, std::array{BuyRim, BuySpoiler, BuyWindow}[static_cast<int>(type)]);
    // The exchange returns the old flag, so this mission advances only when the car had no parts
    // before.
    if (!std::exchange(hasCustomization, true)) missions.ProgressMetaMission(1, BuyAnyCustomization);
}

void ShowroomCarEntity::SavePart(CustomizationType type, int index) {
    if (!isSpecialCar) return Hub().showroomController->SaveCarPart(indexInSaveData, type, index);
    // Rewrites one of the five numbers and keeps the rest: fitting spoiler 4 turns "-1;-1;2;-1;-1"
    // into "-1;-1;2;4;-1".
    ShowroomCarData data = ShowroomCarData::Parse(specialCarCustomizationString).value();
    data.Part(type) = index;
    specialCarCustomizationString = data.ToEntry();
    Store().SetString(specialCarID, specialCarCustomizationString);
}

float ShowroomCarEntity::CoatingMultiplier() {
    return static_cast<float>(
        InRange("RV_CARSKINCHOICE_MULTIPLIER", DVR::RV_CARSKINCHOICE_MULTIPLIER(), {.min = 1, .max = 1000}));
}

float ShowroomCarEntity::GetCustomizedCarPrice() {
    customizedCarPrice =
        PriceWith(carPrice, isTexturedCar, selectedRimIndex, selectedSpoilerIndex, selectedWindowIndex);
    return customizedCarPrice;
}

float ShowroomCarEntity::PriceWith(float basePrice, bool coated, int rimIndex, int spoilerIndex, int windowIndex) {
    // The coating multiplies the base price alone, and parts are added afterwards. A base of
    // 100000 with a factor of 2 and a rim of 5000 gives 205000.
    return basePrice * (coated ? CoatingMultiplier() : 1) + PartValue(CustomizationType::Rim, rimIndex) +
           PartValue(CustomizationType::Spoiler, spoilerIndex) + PartValue(CustomizationType::Window, windowIndex);
}

}  // namespace Game
