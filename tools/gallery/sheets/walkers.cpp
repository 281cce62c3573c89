/*
 * Draws the walkers standing and walking, then the segway with and without riders. Round aims the
 * camera for each cell. The cells come in groups of six to match the six columns, so adding one
 * shifts the rows after it.
 */
#include "art/people/segway.hpp"
#include "art/people/walker.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

// Steps back 7 units from the middle of the body against the viewing direction, so the figure
// keeps its size at any yaw and pitch.
Shot Round(float yaw, float pitch, float seconds = 0) {
    const Vec3 middle(0, 1.05f, 0);
    return {.eye = middle - FromEuler({pitch, yaw, 0}) * kForward * 7.0f, .lookAt = middle, .seconds = seconds};
}

const Family kWalkers("walkers", "The showroom's walkers, on foot and on the segway", [] {
    Sheet sheet("walkers", {.columns = 6, .cellWidth = 300, .cellHeight = 400});
    for (const Art::Gender gender : {Art::Gender::Male, Art::Gender::Female}) {
        const auto idle = [=](SceneObject& stage) { Art::BuildWalker(stage, gender); };
        const auto walking = [=](SceneObject& stage) {
            Art::BuildWalker(stage, gender).animator->SetFlag(Art::kWalkFlag, true);
        };
        sheet.Add("idle", idle, Round(165, 8));
        sheet.Add("from behind", idle, Round(20, 35));
        for (const float seconds : {0.52f, 0.65f, 0.72f}) sheet.Add("walking", walking, Round(-100, 5, seconds));
        sheet.Add("from above", walking, Round(200, 45, 0.65f));
    }
    for (int cell = 0; cell < 6; ++cell) {
        sheet.Add(
            "segway",
            [=](SceneObject& stage) {
                const Art::Segway segway = Art::BuildSegway(stage);
                // Lifts the segway by the height of its axle, so that the wheels rest on the
                // ground.
                segway.object->SetLocalPosition(kUp * Art::kSegwayAxleHeight)
                    .SetLocalEuler({0, 90, cell == 2 ? 15 : 0});
                // Cell 0 shows the segway without a rider, odd cells the male rider, and 2 and 4
                // the female one. Cell 2 also tilts by 15 degrees.
                if (cell > 0) (cell % 2 ? segway.maleRider : segway.femaleRider)->SetActive(true);
            },
            Round(std::array{145.0f, 150.0f, -90.0f, 25.0f, 200.0f, 90.0f}[cell], 18));
    }
    sheet.Save();
});

}  // namespace
}  // namespace Gallery
