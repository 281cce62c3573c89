#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "scenes/prelude.hpp"

namespace Scenes {

/// What stands on one side of the aisle in one row.
struct PlacePlan {
    enum class Kind { Podium, MoneyPodium, VideoPodium, Decoration, SpecialCar, Segway, Tuning };

    Kind kind = Kind::Podium;
    std::string name;    ///< Of an unlock area. Saved games depend on it.
    int levelIndex = 0;  ///< At which a plain podium opens; the file counts levels from 1, as the player does.
    float price = 0;
};

struct SectionPlan {
    std::string titleKey;
    Color accent;
    int levelIndex = 0;                          ///< At which its gate opens. The first has no gate.
    std::vector<std::array<PlacePlan, 2>> rows;  ///< Left and right, from the door on.
    /// Each appears when either model has been revealed, and looks like the first.
    std::vector<std::array<int, 2>> displayCars;
};

struct WalkerPlan {
    float speed = 0, segwaySpeed = 0, turnRate = 0;
    Vec3 cameraOffset{0};
    float cameraLagFrames = 0;
};

/// `assets/showroom/showroom.json`.
struct FloorPlan {
    WalkerPlan walker;
    float fillSeconds = 0;
    float secondsPerCoin = 0;
    std::vector<float> garageValueBands;  ///< The six bounds of the bar's five bands.
    std::vector<SectionPlan> sections;
};

/// Read on first use; a bad value throws `DataError`.
const FloorPlan& ShowroomPlan();

}  // namespace Scenes
