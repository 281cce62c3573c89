#pragma once

#include <map>
#include <string>

#include "art/cars/body/bodywork.hpp"

namespace Art {

/// Something that a design can ask for by name. It sizes itself to the car it is put on.
using Feature = void (*)(Bodywork& car);
using FeatureTable = std::map<std::string, Feature>;

FeatureTable LampFeatures();
FeatureTable GrilleFeatures();
FeatureTable LiveryFeatures();
FeatureTable UtilityFeatures();
FeatureTable RacingFeatures();

/// All of the above.
const FeatureTable& CarFeatures();

}  // namespace Art
