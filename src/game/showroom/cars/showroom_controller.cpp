/*
 * Loads the owned cars, stands them on the free podiums and writes changes back.
 * `showroomDataList` holds the cars as numbers and `showroomCarData` as saved text; both share
 * their indexes, and each placed car remembers its own. Edits go through `EditCar`, which updates
 * both lists, and then `SaveCarList`, which also passes on the garage's new worth. Sold cars leave
 * a tombstone, so indexes stay valid until the list is loaded again.
 */
#include "game/showroom/cars/showroom_controller.hpp"

#include "engine/scene/scene.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/showroom/cars/showroom_car_entity.hpp"
#include "game/showroom/podiums/area_blocker.hpp"
#include "game/showroom/podiums/show_room_item.hpp"
#include "game/showroom/unlock_areas/unlockable_item.hpp"

namespace Game {

void ShowroomController::OnStart() {
    SortShowroomCars();
    // A save from before the net worth followed the cars, or a damaged one, may hold another amount. Putting it right
    // is no progress, so the missions are not told.
    EconomyManager& economy = *Hub().economyManager;
    // Must follow `SortShowroomCars`, which loads the entries that are summed here.
    const float worth = GarageValue();
    if (economy.NetWorth() == worth) return;
    Log::Warning("NetWorth held {}, but the kept cars are worth {}; it now holds that.", economy.NetWorth(), worth);
    economy.SetNetWorth(worth);
    economy.UpdateNetWorth();
}

void ShowroomController::SortShowroomCars() {
    for (const auto& blocker : areaBlockerList) blocker->CheckLevelForLBlockage();
    // The exchange empties the member first, so the old cars are gone from it before new ones are
    // added.
    for (const auto& car : std::exchange(generatedCarList, {})) {
        car->SetActive(false);
        car->Destroy();
    }
    InitializeShowroom();
    Spawn([this] { GenerateCars(); });
}

void ShowroomController::CheckPodiumStatus() {
    for (const auto& podium : showroomItems) podium->InitializePodiumStatus();
}

void ShowroomController::InitializeShowroom() {
    CheckPodiumStatus();
    // The count of prefabs is the limit for model ids, so that each loaded id can index
    // `showroomCarPrefabs`.
    showroomDataList = CarList::Load(static_cast<int>(showroomCarPrefabs.size()));
    showroomCarData.clear();
    // Rebuilt from the accepted cars rather than the stored text, so that both lists line up even
    // when entries were left out.
    for (const ShowroomCarData& car : showroomDataList) showroomCarData.push_back(car.ToEntry());
}

void ShowroomController::GenerateCars() {
    lastFilledShowroomItem = nullptr;
    // Every podium is emptied and numbered before the first car is placed, since the search below
    // relies on the empty flags.
    for (int i = 0; i < std::ssize(showroomItems); ++i) {
        showroomItems[i]->SetIsEmpty(true);
        showroomItems[i]->indexInPodiumList = i;
    }
    for (int i = 0; i < std::ssize(showroomDataList); ++i) {
        const Ref<ShowRoomItem> podium = GetNextEmptyItem();
        // Cars beyond the last free podium aren't built, but they stay in the lists and still
        // count towards the garage's value.
        if (!podium) break;
        const ShowroomCarData& data = showroomDataList[i];
        ShowroomCarEntity& car = showroomCarPrefabs[data.modelID](*podium->carPositionObject);
        Paint(car, data.colorID);
        car.SetupShowroomCar(data, i);
        podium->PlaceCarInitial(car.Object(), i);
        lastFilledShowroomItem = podium;
        generatedCarList.emplace_back(car.Object());
    }
}

void ShowroomController::Paint(ShowroomCarEntity& car, int paintId) const {
    // Negative ids, `kNoPaint` among them, leave the factory paint on.
    if (paintId < 0) return;
    if (paintId < kFirstCoatingId) return car.ChangeColor(colorList[paintId]);
    // Coatings are numbered from `kFirstCoatingId`: id 6 is coating 0. With four coatings, id 10
    // is past the end and changes nothing.
    if (IsCoated(paintId)) car.ChangeTexture(coatingList[paintId - kFirstCoatingId]);
}

bool ShowroomController::IsCoated(int paintId) const {
    return paintId >= kFirstCoatingId && paintId - kFirstCoatingId < std::ssize(coatingList);
}

float ShowroomController::GarageValue() const {
    float worth = 0;
    for (const std::string& entry : showroomCarData) {
        // A sold car's tombstone is no car. Every other entry was accepted by the load, or made here.
        const auto car = ShowroomCarData::Parse(entry);
        if (!car) continue;
        worth += ShowroomCarEntity::PriceWith(showroomCarPrices.at(car->modelID), IsCoated(car->colorID), car->rimID,
                                              car->spoilerID, car->windowID);
    }
    return worth;
}

void ShowroomController::SaveCarList() {
    CarList::Save(showroomCarData);
    Hub().economyManager->CountNetWorth(GarageValue());
}

void ShowroomController::DeleteCarByIndex(int carIndex) {
    // Overwritten rather than erased, as erasing would shift the indexes held by the cars still
    // standing. `at` throws on an index outside the list.
    showroomCarData.at(carIndex) = CarList::kTombstone;
    SaveCarList();
}

void ShowroomController::UpdateCarSaveData(int carIndex, int colorIndex) {
    if (!EditCar(carIndex, [&](ShowroomCarData& car) { car.colorID = colorIndex; })) return;
    Log::Info("Car at index {} updated with color index {}.", carIndex, colorIndex);
}

void ShowroomController::SaveCarPart(int carIndex, CustomizationType type, int partIndex) {
    EditCar(carIndex, [&](ShowroomCarData& car) { car.Part(type) = partIndex; });
}

// Applies an edit to both forms of one car and saves the list. It returns false, with nothing
// changed, for an index out of range or an entry that doesn't parse, such as a tombstone.
bool ShowroomController::EditCar(int carIndex, const std::function<void(ShowroomCarData&)>& edit) {
    if (carIndex < 0 || carIndex >= std::ssize(showroomCarData)) {
        Log::Error("Invalid car index!");
        return false;
    }
    auto car = ShowroomCarData::Parse(showroomCarData[carIndex]);
    if (!car) {
        Log::Error("Invalid car data format!");
        return false;
    }
    edit(*car);
    showroomDataList[carIndex] = *car;
    showroomCarData[carIndex] = car->ToEntry();
    SaveCarList();
    return true;
}

Ref<ShowroomCarEntity> ShowroomController::GetCarEntityByModelAndColor(int carModelID, int colorID) const {
    Log::Info("GETTING SELECTED CAR");
    for (const auto& object : generatedCarList) {
        auto* car = object->Get<ShowroomCarEntity>();
        // The colour comes from the list, not from the car. Of several cars with the same model
        // and colour, the first one placed is returned.
        if (car->carModelID == carModelID && showroomDataList[car->indexInSaveData].colorID == colorID) return car;
    }
    Log::Info("No car entity found with ModelID {} and ColorID {}.", carModelID, colorID);
    return nullptr;
}

Ref<ShowRoomItem> ShowroomController::GetNextEmptyItem() const {
    for (const auto& podium : showroomItems) {
        // The order of `showroomItems` decides which podium fills first; disabled ones are passed
        // over.
        if (podium->IsEmpty() && podium->isEnabled) return podium;
    }
    return nullptr;
}

Ref<UnlockableItem> ShowroomController::GetNextUnlockablePoduim() const {
    for (const auto& area : sectionOneRewardedShowrooms) {
        // Returns the first area in list order whose podium is still disabled, or null when all
        // are enabled.
        if (!area->linkedShowroomItem->isEnabled) return area;
    }
    return nullptr;
}

void ShowroomController::ViewPodium(const ShowRoomItem& podium) {
    const SceneObject& place = *podium.cameraTargetPosition;
    showroomCamera->SetPosition(place.Position()).SetRotation(place.Rotation()).SetActive(true);
}

}  // namespace Game
