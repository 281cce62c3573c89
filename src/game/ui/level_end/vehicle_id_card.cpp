/*
 * Fills one card from either of two sources and reports a fast enough showroom car to the daily
 * missions. SetupCard and SetShowroomCardAndActivate gather the figures, hand them to Show for
 * everything both uses share, and then write the percentage, speed and acceleration texts in their
 * own wording. The showroom path reads its speed and acceleration back from the sliders, so Show
 * has to run before those texts and the mission checks.
 */
#include "game/ui/level_end/vehicle_id_card.hpp"

#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"
#include "game/core/economy/money_formatter.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/remote_variables/dvr.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/ui/level_end/screen_fades.hpp"
#include "game/ui/level_end/won_car.hpp"
#include "game/ui/missions/daily_mission_manager.hpp"

namespace Game {
namespace {

/// Compared with a slider's value itself, not with its share of the range.
constexpr float kMissionPerformance = 0.9f;

float WithBonus(float base, const std::vector<float>& percentByPart, int part) {
    // A damaged save may name a part that does not exist.
    if (part < 0 || part >= std::ssize(percentByPart)) return base;
    // The bonus is a percentage of the base: a base of 200 with 15 for the part gives 200 + 15 *
    // 200 / 100 = 230.
    return base + percentByPart[part] * base / 100;
}

// The test is on the rounded value, so 0.4 gives an empty text as 0 does.
std::string WholeNumberOrBlank(float value) { return RoundToInt(value) == 0 ? "" : FormatDecimals(value, 0); }

}  // namespace

VehicleIDCard::Rarity VehicleIDCard::RarityOf(float ownership) {
    // Each limit belongs to the commoner class: 0.9 is Legendary, 1 is already Epic, 10 is Rare
    // and 50 is Common. The tests run upward, so each one needs only its upper limit.
    if (ownership < 1) return Rarity::Legendary;
    if (ownership < 10) return Rarity::Epic;
    return ownership < 50 ? Rarity::Rare : Rarity::Common;
}

void VehicleIDCard::InitializeSliderMinMaxValues() {
    valueSlider->SetRange(valueSliderMin, valueSliderMax);
    accelerationSlider->SetRange(accelerationSliderMin, accelerationSliderMax);
    speedSlider->SetRange(speedSliderMin, speedSliderMax);
}

void VehicleIDCard::DisableCard() { ScreenFades::SetShown(*cardGroup, false); }

void VehicleIDCard::SetupCard() {
    const Car& car = WonCar();
    Show(car.carName, WonWorth(), car.percentage, car.speed, car.acceleration);
    perecentage->SetText(ReplaceAll(Localized("CARD_PERCENT_PEOPLE_HAVE_CAR"), "{n}", FormatFloat(car.percentage)));
    carTopSpeed->SetText(FormatFloat(car.speed));
    carAcceleration->SetText(FormatFloat(car.acceleration));
}

void VehicleIDCard::SetShowroomCardAndActivate(ShowroomCarEntity& showroomCar) {
    // The flag decides only whether the card is active. The filling and the mission reports below
    // run either way.
    SetActive(DVR::ENABLE_CAR_STATS());
    Show(showroomCar.carName, showroomCar.GetCustomizedCarPrice(), showroomCar.ownership,
         WithBonus(showroomCar.defaultMaxSpeed, spoilerPerformanceValues, showroomCar.selectedSpoilerIndex),
         WithBonus(showroomCar.defaultAcceleration, rimPerformanceValues, showroomCar.selectedRimIndex));
    perecentage->SetText(FormatFloat(showroomCar.ownership) + "% OF PEOPLE OWN THIS CAR");
    carTopSpeed->SetText(WholeNumberOrBlank(speedSlider->Value()));
    carAcceleration->SetText(WholeNumberOrBlank(accelerationSlider->Value()));

    DailyMissionManager& missions = *Hub().dailyMissionManager;
    if (speedSlider->Value() >= kMissionPerformance) missions.ProgressHardMission(1, DailyMissionType::GetMaxPace);
    if (accelerationSlider->Value() >= kMissionPerformance)
        missions.ProgressHardMission(1, DailyMissionType::GetMaxAcceleration);
}

void VehicleIDCard::Show(const std::string& name, float worth, float ownership, float speed, float acceleration) {
    // OnStart sets the ranges too, but a card may be filled before that. They come ahead of the
    // values, which are meant for these ranges.
    InitializeSliderMinMaxValues();
    carName->SetText(name);
    carValue->SetText(MoneyFormatter::Format(worth));
    ShowRarity(RarityOf(ownership));
    valueSlider->SetValue(worth);
    speedSlider->SetValue(speed);
    accelerationSlider->SetValue(acceleration);
    cardGroup->alpha = 1;
    cardGroup->interactable = cardGroup->blocksTouches = false;
}

void VehicleIDCard::ShowRarity(Rarity rarity) {
    // The rows follow the order of the Rarity enumerators, because the enumerator is the index. A
    // new rarity needs its row at the same place. The sprites are held by reference, so building
    // the table copies none of them.
    const std::pair<const char*, const Sprite&> looks[] = {
        {"COMMON", commonImage}, {"RARE", rareImage}, {"EPIC", epicImage}, {"LEGENDARY", legendaryImage}};
    const auto& [word, image] = looks[static_cast<int>(rarity)];
    rarenessText->SetText(Localized(word));
    rarenessBG->SetSprite(image);
}

}  // namespace Game
