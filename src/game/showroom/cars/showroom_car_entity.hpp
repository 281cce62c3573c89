#pragma once

#include <string>
#include <vector>

#include "engine/render/mesh_view.hpp"
#include "game/core/reveal/blinking_car.hpp"
#include "game/showroom/cars/showroom_car_data.hpp"

namespace Game {

/// Marks a car of the showroom.
class ShowroomCarProperties : public Component {};

/// A car that stands in the showroom: what its card says, its paint and parts, its lamps and its price. A car of the
/// owned list lives from one placing to the next; the special car lives with the scene.
class ShowroomCarEntity : public BlinkingCar {
public:
    /// What the special car's key holds while it has no parts.
    static constexpr const char* kNoCustomization = "-1;-1;-1;-1;-1";

    std::string carName;
    float ownership = 0;  ///< Percent of players said to own it.
    float carPrice = 0;
    float defaultAcceleration = 0;
    float defaultMaxSpeed = 0;
    bool isF1Car = false;  ///< Never blinks and takes no parts.
    int indexInList = 0;   ///< Of its template; for design events.

    Ref<SceneObject> carBody;
    Ref<SceneObject> rimCameraPosition;
    std::vector<Ref<MeshView>> paintables;
    std::vector<Ref<MeshView>> glasses;
    Ref<SceneObject> initialRim;
    std::vector<Ref<SceneObject>> rimList;      ///< Lines up with the customization's priced list.
    std::vector<Ref<SceneObject>> spoilerList;  ///< Likewise.

    bool isSpecialCar = false;  ///< Its parts are saved under `specialCarID` instead of in the owned list.
    std::string specialCarID;
    std::string specialCarCustomizationString = kNoCustomization;

    int carModelID = 0;
    int indexInSaveData = 0;    ///< Into the owned list.
    int placedPodiumIndex = 0;  ///< Into `ShowroomController::showroomItems`.
    int selectedRimIndex = kNoPart;
    int selectedSpoilerIndex = kNoPart;
    int selectedWindowIndex = kNoPart;
    bool hasCustomization = false;
    bool isTexturedCar = false;
    float customizedCarPrice = 0;  ///< The last answer of `GetCustomizedCarPrice`.
    Vec3 initialBodyPos{0};
    Vec3 rimCamPosVector{0}, rimCamRotVector{0};  ///< In the world.

    void ChangeColor(Color color);
    void ChangeTexture(TexturePtr texture);

    // These show saved parts, and save nothing. A part that this car doesn't have is shown as none.
    void SetupShowroomCar(const ShowroomCarData& carData, int indexInData);
    void SetupCarInitial(int rimIndex, int spoilerIndex, int windowIndex);
    void ParseSpecialCarData();
    void SetupSpecialShowroomCar();

    /// Fits a part, saves it and counts it for the missions.
    void CustomizeItem(CustomizationType type, int itemIndex);
    void SetRim(int index) { CustomizeItem(CustomizationType::Rim, index); }
    void SetSpoiler(int index) { CustomizeItem(CustomizationType::Spoiler, index); }
    void SetWindow(int index) { CustomizeItem(CustomizationType::Window, index); }
    /// Takes every part off the special car, and saves that.
    void ClearSpecialCar();

    /// The remote factor by which a coating raises a car's price.
    static float CoatingMultiplier();
    /// With its coating and parts; the base of every sale.
    float GetCustomizedCarPrice();
    /// What a car of `basePrice` is worth with that finish and those parts, whether it stands in the showroom or not.
    static float PriceWith(float basePrice, bool coated, int rimIndex, int spoilerIndex, int windowIndex);
    /// To call after the car has been moved.
    void ResetRimPosReferences();

    void OnCreate() override;
    void OnStart() override;

private:
    void ShowPart(CustomizationType type, int index);
    void Tint(int index);
    void SavePart(CustomizationType type, int index);
    bool HasLamps() const override { return !isF1Car; }
};

}  // namespace Game
