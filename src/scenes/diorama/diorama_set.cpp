// A diorama in three dimensions, and what happens on it as it is built.

#include "art/effects/effects.hpp"
#include "art/theme/sprites.hpp"
#include "art/world/idle_motion.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/blob_shadow.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/scene/when_first_shown.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/meta/diorama/diorama_level_prop.hpp"
#include "scenes/diorama/diorama_parts.hpp"

namespace Scenes {
namespace {

constexpr Color kGhost{0.62f, 0.88f, 1.0f, 0.95f};
constexpr Color kFaintGhost{0.9f, 0.96f, 1.0f, 0.15f};  ///< Of levels whose turn has not come.
constexpr Color kLockedTint{0.58f, 0.58f, 0.9f, 1.0f};

// The rate grows with the width of the prop: a width of 2 gives 12 and a width of 5 gives 24. The
// area is flat because AddProp moves the whole emitter up and down.
ParticleStyle BuildingSparkles(Vec3 size) {
    return {.rate = 4 + 4 * size.x,
            .looping = true,
            .lifetime = {0.4f, 0.7f},
            .area = {size.x, 0, size.z},
            .speed = {0.8f, 1.8f},
            .shape = ParticleShape::Sparkle,
            .palette = {kWhite, Rgb(0xffe27a)},
            .size = {0.3f, 0.6f},
            .spin = {-120, 120}};
}

/// Grounds a prop whether or not shadows are cast. It spreads as the prop rises.
void AddShade(DioramaLevel& level, const DioramaPiece& piece, Vec3 size) {
    // Pieces placed higher than this do not stand on the ground, so they get no shade.
    constexpr float kHighestGround = 0.6f;
    if (piece.position.y > kHighestGround) return;
    // The shade hangs from the level and not from the prop, so the prop's bobbing, spinning and
    // punches leave it alone. That is why it needs the yaw set again. The small lift keeps it out
    // of the plane of the ground.
    SceneObject& shade = level.Object().AddChild("shade", piece.position + kUp * 0.04f);
    auto& blob = shade.SetLocalEuler({0, piece.yaw, 0}).Add<BlobShadow>();
    blob.size = Vec2(size.x, size.z) * piece.shade;
    blob.round = true;
    blob.opacity = 0.42f;
    // At a cost of 100, 10 points give a scale of 0.7, and from 25 points on it stays at 1.
    // Without points the shade is hidden. The 2.0f makes this a division of floats.
    const auto spread = [&level, &shade](int points) {
        shade.SetActive(points > 0);
        shade.SetLocalScale(std::min(1.0f, 0.5f + 2.0f * points / level.BuildCost()));
    };
    level.OnBuildPointsChanged.Connect(shade, spread);
    // The signal reports later changes only, so points that the level already has must be applied
    // by hand.
    spread(level.BuildPoints());
}

// Makes one piece and ties it to its level by signals. The prop must be in level.props before
// FurnishLevel refreshes the level and before ShadeGhosts goes through the props.
void AddProp(DioramaLevel& level, const DioramaPiece& piece) {
    const Ref<MeshView> view =
        AddMeshView(level.Object(), "prop", DioramaPieceMesh(piece), MakeMaterial({.fillAmount = 0}));
    SceneObject& object = view->Object().SetLocalPosition(piece.position).SetLocalEuler({0, piece.yaw, 0});
    auto& prop = object.Add<DioramaLevelPropModel>();
    prop.renderers = {view};
    level.props.emplace_back(prop);

    const Bounds box = view->mesh->LocalBounds();
    AddShade(level, piece, box.Size());

    // The sparkles ride on the height that has been reached.
    auto& sparkles = object.AddChild("sparkles").Add<ParticleEmitter>(BuildingSparkles(box.Size()));
    // The number of points is ignored, since the prop knows its own fill. For a box from 0 to 4
    // and a fill of 0.25, the emitter sits at height 1. The box is a local and is captured by
    // value, while the prop and the emitter live on in the scene.
    level.OnBuildPointsChanged.Connect(prop, [&prop, &sparkles, box](int) {
        sparkles.Object().SetLocalPosition(
            {box.Centre().x, Lerp(box.min.y, box.max.y, prop.FillAmount()), box.Centre().z});
    });
    prop.onStartFilling.Connect(sparkles, [&sparkles] { sparkles.Play(); });
    prop.onStopFilling.Connect(sparkles, [&sparkles] { sparkles.Stop(); });
    level.onJustCompleted.Connect(object, [&object] { Tweens::PunchScale(object, {0.1f, 0.22f, 0.1f}, 0.6f); });

    // Pieces that neither bob nor spin need no motion component.
    if (piece.bob == 0 && piece.spin == Vec3(0)) return;
    auto& motion = object.Add<IdleMotion>();
    motion.spin = piece.spin;
    motion.bobHeight = piece.bob;
    // The period depends on the place, so that neighbours drift out of step: 2 s at x -2 and 3 s
    // at x 3. It would reach zero at x -12, so pieces must stay well to the right of that.
    motion.bobSeconds = 2.4f + 0.2f * piece.position.x;
    motion.SetEnabled(false);
    // Lasting states such as this one follow onCompleted, while one-off effects such as the punch
    // and the confetti follow onJustCompleted.
    level.onCompleted.Connect(motion, [&motion] { motion.SetEnabled(true); });
}

void FurnishLevel(DioramaLevel& level, const DioramaStage& stage) {
    for (const DioramaPiece& piece : stage.pieces) AddProp(level, piece);
    ParticleEmitter& confetti = *BuildEffect(level.Object(), "confetti", stage.focus).emitter;
    level.onJustCompleted.Connect(confetti, [&confetti] {
        confetti.Play();
        Hub().soundManager->Play_Evolve();
        Hub().hapticManager->SendHapticFeedback(HapticStyle::Medium);
    });
    // Refresh comes last because a handler hears nothing that was sent before it was connected.
    level.Refresh();
}

/// Makes the ghosts of the level being built stand out from those of later ones.
void ShadeGhosts(const Diorama& diorama) {
    for (const auto& level : diorama.Levels()) {
        // While the diorama is locked no level counts as next, so all the ghosts are faint.
        const bool isNext = !diorama.IsLocked() && level == diorama.CurrentLevel();
        for (const auto& prop : level->props) {
            // AddProp puts the view and the prop on the same object, so this lookup finds it. Each
            // view is given its own material, so one level's colour does not spread to another.
            prop->Object().Get<MeshView>()->OwnMaterial().ghostColor = isNext ? kGhost : kFaintGhost;
        }
    }
}

// The effects hang from the confetti's object, so switching that one object on starts the whole
// celebration.
void AddCelebration(Diorama& diorama) {
    // The rain of confetti sets its length.
    diorama.completedVfx = BuildEffect(diorama.Object(), "confetti_rain", {0, 9, -1}).emitter;
    SceneObject& effects = diorama.completedVfx->Object();
    // These places are measured from the confetti at height 9, so 11 down puts the balloons at -2,
    // from where they can rise into view.
    for (const float x : {-3.0f, 3.0f}) BuildEffect(effects, "balloons", {x, -11, 7});
    effects.SetActive(false);
    // The parent must be off before this is added, or the fanfare would sound while the diorama is
    // being furnished. It plays the first time the effects are shown.
    effects.AddChild("fanfare").Add<WhenFirstShown>().action = [] { Hub().soundManager->Play_LevelEndSuccess(); };
}

/// A padlock over a darkened plot. It rattles, springs open and flies off as the light comes up.
void AddLock(Diorama& diorama, MeshView& ground) {
    // The holder keeps the tilt of 30 degrees and is switched with the locked state. The padlock
    // inside it is what the clip turns and scales, so the clip's rotations do not overwrite the
    // tilt.
    SceneObject& holder = diorama.Object().AddChild("lock", {0, 3.6f, -4});
    holder.SetLocalEuler({30, 0, 0});
    SceneObject& lock = holder.AddChild("padlock");
    auto& picture = lock.Add<WorldSprite>();
    picture.sprite = SpriteOf(Icon::Lock);
    picture.size = Vec2(3);
    picture.drawOrder = 1;
    // The puff hangs from the diorama and not from the holder, so hiding the holder does not cut
    // it short.
    ParticleEmitter& poof = *BuildEffect(diorama.Object(), "poof", holder.LocalPosition()).emitter;
    poof.Object().SetLocalScale(1.8f);

    const auto light = [&ground](float share) { ground.OwnMaterial().color = Lerp(kLockedTint, kWhite, share); };
    // Reads the state afresh at each call, so one handler serves both signals and the first call
    // below. The props must exist by now for their ghosts to be shaded.
    const auto show = [&diorama, &holder, light] {
        holder.SetActive(diorama.IsLocked());
        light(diorama.IsLocked() ? 0 : 1);
        ShadeGhosts(diorama);
    };
    diorama.onLocked.Connect(holder, show);
    diorama.onNotLocked.Connect(holder, show);
    show();

    const auto springOpen = [&picture] {
        picture.sprite = SpriteOf(Icon::Unlocked);
        Hub().soundManager->Play_KeyCollect();
    };
    const auto tilt = [](float degrees) { return Vec3(0, 0, degrees); };
    diorama.director = diorama.Object().Add<TimelinePlayer>();
    // The lock rattles by 14 degrees either way until 0.85 s, opens at 0.9 s and swells to 1.3
    // times its size at 1 s. The puff starts at 1.42 s, just before the scale reaches 0 at 1.5 s,
    // and so covers the vanishing. The ground brightens from 1.3 s to 1.9 s, inside the clip's 2
    // s.
    diorama.unlockedAnimation =
        AnimationClip::Once(2)
            .Rotation(lock,
                      {{0.3f, tilt(0)}, {0.42f, tilt(14)}, {0.56f, tilt(-14)}, {0.7f, tilt(14)}, {0.85f, tilt(0)}})
            .Scale(lock, {{0.85f, Vec3(1)}, {1, Vec3(1.3f)}, {1.3f, Vec3(1.2f)}, {1.5f, Vec3(0), Ease::InBack}})
            .Event(0.9f, picture, springOpen)
            .Event(1.42f, poof, [&poof] { poof.Play(); })
            .Value(ground, light, {{1.3f, 0}, {1.9f, 1}});
}

// Runs when the turntable is first shown. The levels are furnished before AddLock, which shades
// their ghosts at once and also needs the ground made here.
void Furnish(Diorama& diorama, SceneObject& turntable, const DioramaPlan& plan) {
    const Ref<MeshView> ground = AddMeshView(turntable, "ground", DioramaGroundMesh(plan));
    for (std::size_t i = 0; i < plan.stages.size(); ++i) {
        // Stage and level share an index because BuildDiorama adds one level for each stage, in
        // order.
        DioramaLevel& level = *diorama.Levels().at(i);
        FurnishLevel(level, plan.stages[i]);
        level.onJustCompleted.Connect(diorama, [&diorama] { ShadeGhosts(diorama); });
    }
    AddCelebration(diorama);
    AddLock(diorama, *ground);
    // The first and last keys are equal, so the loop has no jump. The lock and the celebration
    // hang from the diorama, so they do not sway with the turntable.
    turntable.Add<Animator>().AddState(
        "Sway", AnimationClip::Looping(14).Rotation(turntable, {{0, {0, -9, 0}}, {7, {0, 9, 0}}, {14, {0, -9, 0}}}));
}

}  // namespace

// Makes the bare structure at once, because titles and the panel need the levels and their marker
// points before anything is shown.
Diorama& BuildDiorama(SceneObject& stage, const DioramaPlan& plan) {
    auto& diorama = stage.AddChild(plan.name).Add<Diorama>();
    SceneObject& turntable = diorama.Object().AddChild("turntable");
    auto& layout = turntable.AddChild("layout").Add<DioramaLevelConfiguration>();
    diorama.configurations = {layout};
    for (const DioramaStage& levelPlan : plan.stages) {
        // The size is read before the level is added, so the first is "Level 1".
        SceneObject& object = layout.Object().AddChild("Level " + std::to_string(layout.levels.size() + 1));
        auto& level = object.Add<DioramaLevel>();
        level.buildPointsDestination = object.AddChild("buildPointsDestination", levelPlan.focus);
        level.buildPointsPopupPosition = object.AddChild("buildPointsPopupPosition", levelPlan.tag);
        layout.levels.emplace_back(level);
    }
    // The plan is captured by value because this runs long after the call, when the caller's plan
    // may be gone.
    turntable.Add<WhenFirstShown>().action = [&diorama, &turntable, plan] { Furnish(diorama, turntable, plan); };
    return diorama;
}

void BuildDioramaBackground(SceneObject& parent, const DioramaPlan& plan) {
    SceneObject& background = parent.AddChild(plan.name);
    // Must come before the action is added, so that the sky is not built until something shows it.
    background.SetActive(false);
    background.Add<WhenFirstShown>().action = [&background, plan] {
        const auto sky =
            AddMeshView(background, "sky", DioramaSkyMesh(plan), MakeMaterial({.shading = Shading::Unlit}));
        // At depth 70 the sky lies behind the farthest clouds, which are at 52.
        sky->Object().SetLocalPosition({0, 0, 70}).SetLocalScale({200, 40, 1});
        sky->castsShadow = false;

        // A place and a scale for each; the last four show only in a wide window.
        for (const Vec4& cloud : {Vec4(-8, 9, 48, 1.3f), Vec4(8.5f, 5.5f, 52, 1.5f), Vec4(-8.5f, -8.5f, 46, 1.5f),
                                  Vec4(8, -10.5f, 48, 1.2f), Vec4(-20, 1, 50, 2), Vec4(19, -2, 48, 1.7f),
                                  Vec4(-28, -10, 52, 1.5f), Vec4(27, 11, 52, 1.8f)}) {
            const auto view = AddMeshView(background, "cloud", DioramaCloudMesh());
            view->Object().SetLocalPosition(cloud).SetLocalScale(cloud.w);
            view->castsShadow = false;
            auto& drift = view->Object().Add<IdleMotion>();
            drift.bobHeight = 0.25f;
            // Larger clouds bob more slowly: 4.8 s for a scale of 1.2 and 8 s for a scale of 2.
            drift.bobSeconds = 4 * cloud.w;
        }
    };
}

}  // namespace Scenes
