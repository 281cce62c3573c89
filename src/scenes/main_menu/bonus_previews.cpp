#include "scenes/main_menu/bonus_previews.hpp"

#include "art/cars/car_model.hpp"
#include "art/drag_strip/drag_strip.hpp"
#include "art/effects/effects.hpp"
#include "art/kit/kit.hpp"
#include "art/road/finish.hpp"
#include "art/road/road.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/model.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/ui/effects/random_video_selector.hpp"
#include "scenes/effects/ornaments.hpp"

namespace Scenes {
namespace {

/// Out of sight of the level and the drag strip.
const Vec3 kSetOrigin{4000, 0, 0};
/// As many as the interface has at its own size: the picture is then drawn in a corner of the screen's target, where a
/// larger one would need a target of its own, of some megabytes, for as long as it is shown.
constexpr float kPixelsPerUnit = 1;
constexpr float kStripLength = 420;

// The cars that star in the previews.
constexpr int kHero = 25;
constexpr int kRival = 24;
constexpr int kPrize = 32;
/// A moving preview is drawn every frame, under the whole menu, and is small: its cars are drawn as from afar.
constexpr CarOptions kFilmed{.farFrom = 0};

/// A camera on an arm that looks back at the arm's pivot, which is returned.
SceneObject& AddCrane(SceneObject& parent, float reach) {
    SceneObject& pivot = parent.AddChild("Crane", kUp * 0.8f);
    Camera& camera = pivot.AddChild("Camera", -kForward * reach).Add<Camera>();
    camera.fieldOfView = 36;
    return pivot;
}

/// Swings the crane from one attitude to the other and back.
void Swing(AnimationClip& flight, SceneObject& crane, Vec3 from, Vec3 to) {
    flight.Rotation(crane, {{0, from}, {flight.Duration() / 2, to}, {flight.Duration(), from}});
}

CarModel AddRacer(SceneObject& parent, int id, float side) {
    const CarModel car = BuildCar(parent, id, kFilmed);
    car.root->SetLocalPosition(kRight * kDragLaneOffset * side);
    return car;
}

void Play(SceneObject& set, AnimationClip flight) { set.Add<Animator>().AddState("Flight", std::move(flight)); }

/// Neck and neck down the strip, seen from ahead.
void FilmDuel(SceneObject& set) {
    constexpr float kSeconds = 6;
    BuildDragStrip(set, kStripLength);
    SceneObject& pair = set.AddChild("Pair");
    AnimationClip flight = AnimationClip::Looping(kSeconds);
    // A whole round of the hoops' colours, so that the loop doesn't show.
    flight.Position(pair, {{0, kForward * 170.0f}, {kSeconds, kForward * 350.0f, Ease::Linear}});
    for (const float side : {-1.0f, 1.0f}) {
        const CarModel car = AddRacer(pair, side > 0 ? kHero : kRival, side);
        const Vec3 behind = car.root->LocalPosition() - kForward * side;
        flight.Position(*car.root, {{0, behind}, {kSeconds / 2, behind + kForward * 2.0f * side}, {kSeconds, behind}});
        for (const Ref<SceneObject>& axle : {car.frontAxle, car.rearAxle}) {
            const Vec3 rest = axle->LocalEuler();
            flight.Rotation(*axle, {{0, rest}, {kSeconds, rest - kForward * 7200.0f, Ease::Linear}});
        }
    }
    Swing(flight, AddCrane(pair, 9.5f), {9, 158, 0}, {9, 202, 0});
    Play(set, std::move(flight));
}

/// Round the dearest car, on the podium.
void FilmPrize(SceneObject& set) {
    constexpr float kSeconds = 12;
    const FinishModel finish = BuildFinish(set, Landscapes().front());
    BuildRoad(set, 0, Landscapes().front());
    Localize(*finish.banner, "FINISH");
    BuildCar(*finish.stand, kPrize, kFilmed);
    const Effect confetti = BuildEffect(*finish.stand, "confetti_rain", kUp * 4.5f);
    confetti.emitter->style.looping = confetti.emitter->playsWhenEnabled = true;
    AnimationClip flight = AnimationClip::Looping(kSeconds);
    flight.Rotation(AddCrane(*finish.stand, 8), {{0, {12, 120, 0}}, {kSeconds, {12, 480, 0}, Ease::Linear}});
    Play(set, std::move(flight));
}

/// Before the start, between the stands.
void FilmGrid(SceneObject& set) {
    BuildDragStrip(set, kStripLength);
    AddRacer(set, kRival, -1);
    AddRacer(set, kHero, 1);
    AnimationClip flight = AnimationClip::Looping(8);
    Swing(flight, AddCrane(set, 9.5f), {6, 155, 0}, {24, 215, 0});
    Play(set, std::move(flight));
}

void AddMovingPreview(Widget& window, LevelManager& levels) {
    Picture& picture = window.AddPicture("videoImageObject").Fill().Into(levels.videoImageObject);
    auto& player = picture.Object().Add<FlightPlayer>();
    const Vec2 pixels = window.Size() * kPixelsPerUnit;
    player.screen = Texture::ForCamera(RoundToInt(pixels.x), RoundToInt(pixels.y));
    player.setPosition = kSetOrigin;
    picture.SetSprite(Sprite::Of(player.screen));

    auto& selector = levels.Object().Add<RandomVideoSelector>();
    selector.player = player;
    selector.videoList = {FilmDuel, FilmPrize, FilmGrid};
    levels.videoSelector = selector;
}

void AddStillPreview(Widget& window, LevelManager& levels) {
    Picture& still = window.AddPicture("staticImageObject", Palette::Of(Tone::Purple).base);
    still.Into(levels.staticImageObject);
    AddSun(still, 620, Palette::Of(Tone::Yellow).light);
    Kit::AddGlow(still, "glow", 340);
    Kit::AddIcon(still, "flag", Icon::ChequeredFlag, 120).At(112, 58).Rotated(-10);
    Kit::AddIcon(still, "trophy", Icon::Trophy, 104).At(-122, 62).Rotated(10);
    const Portrait car{.model = ModelBuiltBy([](SceneObject& parent) { LoadCarMeshes(BuildCar(parent, kHero)); })};
    still.AddPicture("car", Sprite::Of(Texture::FromPortrait(720, 400, car))).At(0, -30).Sized(342, 190);
    Kit::AddIcon(still, "cash", Icon::CashPile, 92).At(-142, -76);
    AddSweepingShine(still);
}

}  // namespace

void BuildBonusPreviews(Widget& frame, LevelManager& levels) {
    frame.AddPicture("outline", SpriteOf(Decor::Rounded)).Fill().Tinted(Palette::Ink());
    Widget& window = frame.AddWidget("previewArea").Fill(4).Clipped(11);
    AddMovingPreview(window, levels);
    AddStillPreview(window, levels);
}

}  // namespace Scenes
