#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/showroom/cars/showroom_car_data.hpp"

namespace Game {

class AfterKeepController;
class AreaBlocker;
class ShowRoomItem;
class ShowroomCarEntity;
class UnlockableItem;

/// Keeps the list of owned cars and stands them on the podiums. Which podium a car has is not saved: they fill the
/// open ones in the order of the list. Also holds the paint tables of the whole game.
class ShowroomController : public Component {
public:
    /// Builds a car in its factory paint under `parent`.
    using CarTemplate = std::function<ShowroomCarEntity&(SceneObject& parent)>;

    std::vector<Color> colorList;  ///< The six colours, by paint id.
    // By coating index, which is the paint id less `kFirstCoatingId`.
    std::vector<TexturePtr> coatingList;
    std::vector<Sprite> coatingSpriteList;
    std::vector<Color> coatingParticleColors;

    std::vector<CarTemplate> showroomCarPrefabs;   ///< By model id.
    std::vector<float> showroomCarPrices;          ///< By model id: the base price of the car that its template builds.
    std::vector<Ref<ShowRoomItem>> showroomItems;  ///< In the order of filling.
    std::vector<Ref<AreaBlocker>> areaBlockerList;
    std::vector<Ref<UnlockableItem>> sectionOneRewardedShowrooms;  ///< What "keep anyway" may open.
    Ref<SceneObject> showroomCamera;                               ///< For the views of one podium.
    Ref<AfterKeepController> afterKeepController;

    std::vector<std::string> showroomCarData;       ///< The owned list as it is saved, tombstones included.
    std::vector<ShowroomCarData> showroomDataList;  ///< The same, index for index.
    std::vector<Ref<SceneObject>> generatedCarList;
    Ref<ShowRoomItem> targetShowroomItem;  ///< For the next kept car; after a keep, that car's.
    Ref<ShowRoomItem> lastFilledShowroomItem;

    std::string newCarCandidate;  ///< The entry of the car revealed last.
    bool alreadyHaveCar = false;  ///< That model is owned in that paint.
    bool showroomFull = false;

    /// Makes a revealed car the candidate for keeping.
    void GenerateShowroomCar(int carIndex, int colorIndex);
    /// Adds the candidate to the saved cars, once, ahead of its showing.
    void StoreNewCar();
    /// Keeps the candidate, and shows it on its podium.
    void SaveNewCarToShowroom();
    void EndAfterKeepColorSelectionPhase();
    /// Clears the podiums and places the saved cars again.
    void SortShowroomCars();

    // Each of these three changes one entry and saves the list.
    void DeleteCarByIndex(int carIndex);
    void UpdateCarSaveData(int carIndex, int colorIndex);
    void SaveCarPart(int carIndex, CustomizationType type, int partIndex);

    /// The garage value: what the kept cars are worth, each as its card shows it. The net worth holds it, counted
    /// again whenever the list changes.
    float GarageValue() const;

    Ref<ShowroomCarEntity> GetCarEntityByModelAndColor(int carModelID, int colorID) const;
    Ref<ShowRoomItem> GetNextEmptyItem() const;
    Ref<UnlockableItem> GetNextUnlockablePoduim() const;
    void CheckPodiumStatus();
    /// Shows the podium through `showroomCamera`.
    void ViewPodium(const ShowRoomItem& podium);

    void OnStart() override;

private:
    void InitializeShowroom();
    /// Saves the list, and counts the net worth again.
    void SaveCarList();
    bool IsCoated(int paintId) const;
    void GenerateCars();
    void Paint(ShowroomCarEntity& car, int paintId) const;
    bool EditCar(int carIndex, const std::function<void(ShowroomCarData&)>& edit);

    Routine OfferPaintChoice();
    void LateCallShowroomUI();
    void LatePopShowroomItemConfetti();
    void LateEnableShowroomCharacter();
};

}  // namespace Game
