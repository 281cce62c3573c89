/*
 * Loads the showroom's JSON into a FloorPlan and keeps it for the rest of the run. Reading goes
 * down by level: ReadPlan hands sections to ReadSection, which hands rows to ReadPair, which hands
 * the two sides to ReadPlace. Builders that hold a reference into the plan can rely on it, since
 * it is a static that is never reassigned.
 */
#include "scenes/showroom/floor_plan.hpp"

#include "engine/storage/data_node.hpp"

namespace Scenes {
namespace {

// Reads a row that must hold exactly two entries, left then right. Without the size check a short
// row would be read past its end.
template <class Read>
auto ReadPair(const DataNode& node, Read read) {
    const auto both = node.ReadRows(read);
    if (both.size() != 2) node.Fail("expected two entries");
    return std::array{both[0], both[1]};
}

// A place opens no earlier than its section. With the section at level 3 (index 2), a place that
// says level 2 (index 1) still gets 2, and so does one that gives no level, which defaults to
// index 0.
PlacePlan ReadPlace(const DataNode& node, int sectionLevelIndex) {
    using Kind = PlacePlan::Kind;
    // These names stand in the order of the enumerators of Kind, so a new kind has to go into both
    // lists at the same position.
    const Kind kind = node["kind"].AsEnum<Kind>(
        {"podium", "moneyPodium", "videoPodium", "decoration", "specialCar", "segway", "tuning"});
    const bool named = kind != Kind::Podium && kind != Kind::Segway && kind != Kind::Tuning;
    // A car must never be placed where the walker can't get at it.
    return {.kind = kind,
            .name = named ? node.Get<std::string>("name") : "",
            .levelIndex = std::max(node.Get("level", 1) - 1, sectionLevelIndex),
            .price = kind == Kind::MoneyPodium ? node.Get<float>("price") : 0};
}

SectionPlan ReadSection(const DataNode& node) {
    const int levelIndex = node.Get("level", 1) - 1;
    const auto place = [levelIndex](const DataNode& entry) { return ReadPlace(entry, levelIndex); };
    const auto model = [](const DataNode& entry) { return entry.As<int>(); };
    return {.titleKey = node.Get<std::string>("title"),
            .accent = node.Get<Color>("accent"),
            .levelIndex = levelIndex,
            .rows = node["rows"].ReadRows([&](const DataNode& row) { return ReadPair(row, place); }),
            .displayCars = node["displayCars"].ReadRows([&](const DataNode& row) { return ReadPair(row, model); })};
}

FloorPlan ReadPlan(const DataNode& node) {
    const DataNode walker = node["walker"], bands = node["garageValueBands"];
    // BuildGarageValueBar reads bounds[i] and bounds[i + 1] for five bands, so it needs the sixth
    // bound.
    if (bands.Rows().size() != 6) bands.Fail("expected six bounds");
    return {.walker = {.speed = walker.Get<float>("speed"),
                       .segwaySpeed = walker.Get<float>("segwaySpeed"),
                       .turnRate = walker.Get<float>("turnRate"),
                       .cameraOffset = walker.Get<Vec3>("cameraOffset"),
                       .cameraLagFrames = walker.Get<float>("cameraLagFrames")},
            .fillSeconds = node.Get<float>("fillSeconds"),
            .secondsPerCoin = node.Get<float>("secondsPerCoin"),
            .garageValueBands = bands.AsList<float>(),
            .sections = node["sections"].ReadRows(ReadSection)};
}

}  // namespace

const FloorPlan& ShowroomPlan() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const FloorPlan plan = ReadPlan(DataNode::Load("showroom/showroom.json"));
    return plan;
}

}  // namespace Scenes
