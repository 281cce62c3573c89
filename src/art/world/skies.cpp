/*
 * Reads the standard, bonus and other skies from JSON, making a new material for each on every
 * call.
 */
#include "art/world/skies.hpp"

#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

constexpr std::size_t kOtherSkyCount = 4;

// The horizon colour also fills the lower sky and the fog, so that fogged ground blends into the
// sky.
Sky ReadSky(const DataNode& row) {
    const auto horizon = row.Get<Color>("horizon");
    return {row.Get<std::string>("name"),
            MakeMaterial({.shading = Shading::Sky,
                          .topColor = row.Get<Color>("top"),
                          .middleColor = horizon,
                          .bottomColor = horizon}),
            horizon};
}

}  // namespace

SkySet LoadSkies() {
    const DataNode file = DataNode::Load("skies.json");
    SkySet skies{ReadSky(file["default"]), ReadSky(file["bonus"]), {}};
    for (const DataNode& row : file["others"].Rows()) skies.others.push_back(ReadSky(row));
    // More than four are accepted and kept.
    if (skies.others.size() < kOtherSkyCount) file["others"].Fail("needs four skies");
    return skies;
}

}  // namespace Art
