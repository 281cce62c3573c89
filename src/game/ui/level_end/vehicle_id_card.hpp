#pragma once

#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "game/prelude.hpp"

namespace Game {

class ShowroomCarEntity;

/// A car's identity card: its name, rarity, worth and performance. There is one at the level end and one in the
/// showroom. It never takes touches.
class VehicleIDCard : public Component {
public:
    enum class Rarity { Common, Rare, Epic, Legendary };

    Ref<WidgetGroup> cardGroup;
    Ref<Label> carName, carValue, carTopSpeed, carAcceleration, perecentage;
    Ref<Slider> valueSlider, accelerationSlider, speedSlider;
    float valueSliderMin = 0, valueSliderMax = 1;
    float accelerationSliderMin = 0, accelerationSliderMax = 1;
    float speedSliderMin = 0, speedSliderMax = 1;
    std::vector<float> rimPerformanceValues;      ///< Percent more acceleration, by rim.
    std::vector<float> spoilerPerformanceValues;  ///< Percent more top speed, by spoiler.
    Ref<Picture> rarenessBG;
    Ref<Label> rarenessText;
    Sprite commonImage, rareImage, epicImage, legendaryImage;

    /// Shows the car that has just been won.
    void SetupCard();
    /// Shows a kept car with the bonuses of its parts.
    void SetShowroomCardAndActivate(ShowroomCarEntity& showroomCar);
    void DisableCard();

    /// By the percentage of players who are said to own the car.
    static Rarity RarityOf(float ownership);

    void OnStart() override { InitializeSliderMinMaxValues(); }

private:
    void InitializeSliderMinMaxValues();
    void Show(const std::string& name, float worth, float ownership, float speed, float acceleration);
    void ShowRarity(Rarity rarity);
};

}  // namespace Game
