/*
 * Draws the driver's view: steering wheels, their overlays, the hands and their gloves, in four
 * families. The hands and gloves families get their scenes from Driving, which puts a wheel and a
 * pair of gloved hands on the stage and starts the hand animations. The wheels family shows bare
 * meshes and then overlays on assembled wheels. Wheels, overlays and gloves are picked by index,
 * and the indices have to match the order of the design lists.
 */
#include "art/people/glove_design.hpp"
#include "art/people/hands.hpp"
#include "art/wheels/steering_wheels.hpp"
#include "art/wheels/wheel_design.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

using Art::Gender;

const Shot kDriver{.fieldOfView = 36, .eye = Vec3(0, 0.9f, -5.6f), .lookAt = {0, -0.1f, 0}};

// Returns a function for a cell instead of building at once. It copies its arguments, so it may
// outlive this call, but the trigger names are copied as pointers and must stay alive; the
// constants used here do.
Sheet::Build Driving(Gender gender, int wheel, int glove, const char* left = Art::kHandIdleTrigger,
                     const char* right = Art::kHandIdleTrigger) {
    return [=](SceneObject& stage) {
        Art::BuildSteeringWheels(stage).models[wheel]->SetActive(true);
        const Art::Hands hands = Art::BuildHands(stage, gender);
        // The same glove index goes to both hands, which keeps them a pair.
        for (const Art::Hand& hand : {hands.left, hands.right}) hand.gloves[glove]->SetActive(true);
        hands.left.animator->SetTrigger(left);
        hands.right.animator->SetTrigger(right);
    };
}

const Family kWheels("wheels", "Steering wheels, and their overlays in each coating", [] {
    Sheet wheels("wheels", {.columns = 6, .cellWidth = 300, .cellHeight = 280});
    for (int i = 0; i < std::ssize(Art::WheelDesigns()); ++i) {
        // The mesh is made before the cell because the label needs its triangle count.
        const MeshPtr mesh = Art::SteeringWheelMesh(i);
        wheels.Add(fmt::format("{} {} ({})", i, Art::WheelDesigns()[i].name, mesh->TriangleCount()),
                   [&](SceneObject& stage) { AddMeshView(stage, "wheel", mesh); }, {.yaw = -12, .pitch = 10});
    }
    wheels.Save();

    Sheet overlays("wheel_overlays", {.columns = 4, .cellWidth = 380, .cellHeight = 320});
    for (int i = 0; i < Art::kWheelOverlayCount; ++i) {
        // Takes the first design whose rim is this overlay's number. The result is used unchecked,
        // so each overlay number below kWheelOverlayCount needs a design with that rim.
        const auto wheel = std::ranges::find(Art::WheelDesigns(), i, &Art::WheelDesign::rim);
        overlays.Add(fmt::format("overlay {} on {}", i, wheel->name),
                     [&](SceneObject& stage) {
                         const Art::SteeringWheels built = Art::BuildSteeringWheels(stage);
                         // The distance from the start of the design list is the index of the
                         // matching model.
                         built.models[wheel - Art::WheelDesigns().begin()]->SetActive(true);
                         built.overlays[i]->SetActive(true);
                         // Coatings repeat when there are more overlays than coatings: with three
                         // of them, overlay 4 wears coating 1.
                         built.overlays[i]->material->texture = built.coatings[i % built.coatings.size()];
                     },
                     {.eye = Vec3(1.4f, 1.2f, -7)});
    }
    overlays.Save();
});

const Family kHands("hands", "The grip from all round, and letting go", [] {
    Sheet sheet("hands", {.columns = 4, .cellWidth = 480, .cellHeight = 400});
    sheet.Add("male", Driving(Gender::Male, 8, 0), kDriver);
    sheet.Add("female", Driving(Gender::Female, 0, 0), kDriver);
    // The left hand releases while the right one snaps. The moment 0.3 is drawn with male hands
    // and 0.7 with female ones.
    for (const float seconds : {0.3f, 0.7f}) {
        Shot shot = kDriver;
        shot.seconds = seconds;
        const Gender gender = seconds < 0.5f ? Gender::Male : Gender::Female;
        sheet.Add(fmt::format("release and snap, {} s", seconds),
                  Driving(gender, 12, 0, Art::kHandReleaseTrigger, Art::kHandSnapTrigger), shot);
    }
    // Four eyes around one target near the right hand, so the same grip is seen from four sides; a
    // row holds one gender.
    const std::pair<const char*, Vec3> sides[] = {
        {"behind", {0.6f, 1, -4}}, {"inside", {-3, 1.2f, -1.5f}}, {"ahead", {0, 1, 4}}, {"outside", {4.6f, 1.4f, 0}}};
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        for (const auto& [label, eye] : sides)
            sheet.Add(label, Driving(gender, 7, 0), {.fieldOfView = 22, .eye = eye, .lookAt = {0.85f, 0.35f, -0.2f}});
    }
    sheet.Save();
});

const Family kGloves("gloves", "Every glove on the wheel, and its icons", [] {
    Sheet worn("gloves", {.columns = 3, .cellWidth = 560, .cellHeight = 400});
    Sheet icons("glove_icons", {.columns = Art::GloveCount(), .cellWidth = 200, .cellHeight = 220});
    for (int glove = 0; glove < Art::GloveCount(); ++glove) {
        // Genders alternate and the wheel moves on by three: gloves 0, 1 and 2 go on wheels 4, 7
        // and 10. A new glove needs a wheel at 4 + 3 * glove.
        worn.Add(Art::GloveDesigns()[glove].name,
                 Driving(glove % 2 ? Gender::Female : Gender::Male, 4 + 3 * glove, glove), kDriver);
    }
    // The sheet has as many columns as there are gloves, so each gender fills one row.
    for (const Gender gender : {Gender::Male, Gender::Female}) {
        for (int glove = 0; glove < Art::GloveCount(); ++glove)
            icons.Add(Art::GloveDesigns()[glove].name, Art::GloveIcon(gender, glove));
    }
    worn.Save();
    icons.Save();
});

}  // namespace
}  // namespace Gallery
