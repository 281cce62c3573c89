/*
 * Draws the sheets for the road: whole levels seen from the runner's height, and close views of
 * single pieces. A cell is a label, a function that fills an empty stage, and a shot that places
 * the camera; Save comes once a sheet has its last cell. Level cells set the sky, then build a
 * backdrop, then call AddLevel, which lays the same course whatever the landscape. The kit cells
 * share the gate helpers with AddLevel, so a change to a helper shows in both families.
 */
#include "art/road/road.hpp"

#include "art/cars/car_model.hpp"
#include "art/cars/part_catalog.hpp"
#include "art/road/finish.hpp"
#include "art/road/gates.hpp"
#include "art/road/obstacles.hpp"
#include "art/wheels/steering_wheels.hpp"
#include "art/world/backdrops.hpp"
#include "art/world/skies.hpp"
#include "engine/render/environment.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

using namespace Art;

constexpr float kLength = 165;
// Eye and target both lie on the centre line, 2.6 and 1.1 up, so the view tips slightly down the
// road. Callers that move the view must shift both points alike to keep that tilt.
const Shot kRunnerView{.fieldOfView = 68, .eye = Vec3(0, 2.6f, 0), .lookAt = {0, 1.1f, 10}, .sky = true};

// Writes to the current environment, not to a stage, so a build function calls it itself. Fog
// takes its colour from the same sky, so that the far end of the road blends into it.
void UseSky(const Sky& sky) {
    Environment& environment = Environment::Current();
    environment.sky = sky.material;
    environment.fog = true;
    environment.fogColor = sky.fogColor;
}

void AddMoneyGate(SceneObject& stage, Vec3 position, Color color, const std::string& text) {
    const GateModel gate = BuildMoneyGate(stage);
    gate.root->SetLocalPosition(position);
    gate.panel->color = color;
    gate.label->SetText(text);
}

// Returns the root, which outlives the local model struct, so that the caller can place the gate
// or leave it at the origin.
SceneObject& AddPaintGate(SceneObject& stage, Color color) {
    const PaintGateModel gate = BuildPaintGate(stage);
    gate.curtain->OwnMaterial().color = color;
    return *gate.root;
}

// Positions are x across the road and z along it, and z has to stay between 0 and kLength for a
// piece to stand before the finish. Pairs of gates share a z and take opposite signs of
// kGateOffset, as at 16 and 56.
void AddLevel(SceneObject& stage, const Landscape& landscape) {
    BuildRoad(stage, kLength, landscape);
    AddMoneyGate(stage, {-kGateOffset, 0, 16}, kGoodGateColor, "+$1.5K");
    AddMoneyGate(stage, {kGateOffset, 0, 16}, kBadGateColor, "÷2");
    BuildCone(stage).root->SetLocalPosition({-1.6f, 0, 9});
    BuildBarrier(stage).root->SetLocalPosition({1.8f, 0, 36});
    BuildChestKey(stage).root->SetLocalPosition({-1.8f, 0, 38});
    BuildSlotMachineGate(stage).root->SetLocalPosition({kGateOffset, 0, 56});
    AddPaintGate(stage, Color::Hex(0x2f8cff)).SetLocalPosition({-kGateOffset, 0, 56});
    BuildSpeedZone(stage, 22.5f).SetLocalPosition({0, 0, 100});
    // The gift box hangs on the finish's stand, so its turn of 60 degrees is relative to the stand
    // and it moves along with the finish root.
    const FinishModel finish = BuildFinish(stage, landscape);
    finish.root->SetLocalPosition({0, 0, kLength});
    BuildGiftBox(*finish.stand).root->SetLocalEuler({0, 60, 0});
}

void DrawWorlds() {
    const SkySet set = LoadSkies();
    std::vector<Sky> skies{set.standard, set.bonus};
    // Puts the other skies between the two named ones: the standard sky stays at index 0 and the
    // bonus sky comes last.
    skies.insert(skies.begin() + 1, set.others.begin(), set.others.end());
    const std::array backdrops{BuildClouds, BuildSkyline, BuildMountains};

    Sheet sheet("worlds", {.columns = 6, .cellWidth = 324, .cellHeight = 576});
    // Goes through the landscapes twice. The first round looks from the start of the road, the
    // second from further along it.
    for (std::size_t i = 0; i < 2 * Landscapes().size(); ++i) {
        const std::size_t round = i / Landscapes().size();
        const Landscape& landscape = Landscapes()[i % Landscapes().size()];
        // The extra 3 in the second round shifts the pairing of landscape and sky. With five
        // landscapes and seven skies, landscape 0 would get sky 0 first and then sky (5 + 3) % 7 =
        // 1.
        const Sky& sky = skies[(i + round * 3) % skies.size()];
        Shot shot = kRunnerView;
        // In the second round the views start at 20 and move on by 26 for each landscape: 20, 46,
        // 72 and so on. This shows different stretches of the course, but a long list of
        // landscapes would carry the eye past kLength.
        const Vec3 ahead = kForward * (round == 0 ? 0.0f : 20.0f + 26.0f * (i % Landscapes().size()));
        *shot.eye += ahead;
        shot.lookAt += ahead;
        // The function borrows the loop's locals by reference, so it has to run before this
        // iteration ends.
        sheet.Add(
            landscape.name + ", " + sky.name,
            [&](SceneObject& stage) {
                UseSky(sky);
                backdrops[(i + round) % backdrops.size()](stage);
                AddLevel(stage, landscape);
            },
            shot);
    }
    sheet.Save();
}

void DrawWideWindow() {
    Sheet sheet("worlds-wide", {.columns = 1, .cellWidth = 1280, .cellHeight = 720});
    sheet.Add(
        "A wide window shows more scenery",
        [](SceneObject& stage) {
            UseSky(LoadSkies().standard);
            BuildClouds(stage);
            AddLevel(stage, Landscapes().front());
        },
        kRunnerView);
    sheet.Save();
}

void DrawKit() {
    const Shot front{.yaw = -20, .pitch = 10};
    const Shot above{.yaw = -25, .pitch = 25};
    Sheet sheet("road-kit", {.columns = 6, .cellWidth = 300, .cellHeight = 300});
    sheet.Add(
        "money gate", [](SceneObject& stage) { AddMoneyGate(stage, {}, kGoodGateColor, "+$12.5K"); }, front);
    sheet.Add(
        "wild card", [](SceneObject& stage) { AddMoneyGate(stage, {}, kWildGateColor, "? ? ?"); }, front);
    sheet.Add(
        "paint gate", [](SceneObject& stage) { AddPaintGate(stage, Color::Hex(0xff4fa8)); }, front);
    sheet.Add(
        "car coating gate",
        [](SceneObject& stage) {
            BuildCarCoatingGate(stage).panel->sprite = Sprite::Of(CarParts().coatings.front().texture);
        },
        front);
    sheet.Add(
        "wheel coating gate",
        [](SceneObject& stage) {
            const GateModel gate = BuildWheelCoatingGate(stage);
            gate.panel->sprite = Sprite::Of(WheelCoatingTexture(WheelCoating::Carbon));
            gate.label->SetText("Carbon coating");
        },
        front);
    sheet.Add(
        "slot machine", [](SceneObject& stage) { BuildSlotMachineGate(stage).label->SetText("$50K"); }, front);
    // Builders that need nothing but the stage serve as the cell's function directly; the models
    // they return are dropped.
    sheet.Add("barrier", BuildBarrier, above);
    sheet.Add("speed bump", BuildSpeedBump, above);
    sheet.Add("ground spikes", BuildGroundSpikes, above);
    sheet.Add("cone", BuildCone, above);
    sheet.Add("chest key", BuildChestKey, {.yaw = 0, .pitch = 8, .zoom = 0.55f});
    sheet.Add(
        "speed zone", [](SceneObject& stage) { BuildSpeedZone(stage, 15); }, above);
    // The same scene is built afresh for each moment, and the trigger is set during the build, so
    // the seconds count from the start of the unboxing. Only the last moment, 2.1, passes the test
    // for more than 2 and gets the wide view of 50 degrees instead of 19.
    for (const float seconds : {0.0f, 0.8f, 1.05f, 1.2f, 1.6f, 2.1f}) {
        sheet.Add(fmt::format("gift box, {} s", seconds),
                  [](SceneObject& stage) {
                      UseSky(LoadSkies().standard);
                      // The finish is left at the origin here, so a road of length 0 ends where it
                      // stands and the camera can aim at kPodiumDistance directly.
                      BuildRoad(stage, 0, Landscapes().front());
                      SceneObject& stand = *BuildFinish(stage, Landscapes().front()).stand;
                      // The stand is turned before the car and the box are added to it, and both
                      // turn with it as its children.
                      BuildCar(stand.SetLocalEuler({0, 180, 0}), 24);
                      BuildGiftBox(stand).animator->SetTrigger("UnboxTrigger");
                  },
                  {.fieldOfView = seconds > 2 ? 50.0f : 19.0f,
                   .eye = Vec3(-24, 15, -10),
                   .lookAt = {0, 2, kPodiumDistance},
                   .sky = true,
                   .seconds = seconds});
    }
    sheet.Save();
}

const Family kWorlds("worlds", "Landscapes, skies and backdrops, as the runner sees them", [] {
    DrawWorlds();
    DrawWideWindow();
});
const Family kRoadKit("road-kit", "Gates, obstacles, the finish and the gift box", DrawKit);

}  // namespace
}  // namespace Gallery
