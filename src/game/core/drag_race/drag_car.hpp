#pragma once

#include <array>

#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/core/drag_race/drag_rig.hpp"

namespace Engine {
class SoundSource;
}

namespace Game {

class DragRaceController;

/// The player's drive: five gears, the rev needle against which shifts are judged, and the engine's sound.
class DragCar : public DragRig {
public:
    static constexpr int kGears = 5;

    Ref<DragRaceController> dragRaceControllerReference;
    std::array<float, kGears> gearMaxSpeedList{};
    std::array<float, kGears> gearReachTimeList{};  ///< Seconds to the gear's top speed; each more than 1.
    Ref<SceneObject> rpmCursor;
    Ref<Label> gearText, speedText;
    Ref<SoundSource> engineAudioSource;
    float minPitch = 1, midPitch = 2, maxPitch = 3;
    Ref<Label> flyingText;  ///< The verdict on a shift.
    Color badColor, perfectColor;
    Ref<ParticleEmitter> speedLines, perfectShiftParticle;

    int currentGear = 0;  ///< From 0.
    float currentMaxSpeed = 0;
    float currentReachTime = 0;
    bool tutorialStarted = false;

    /// Back to first gear, standing still.
    void InitializeDragCarToDefaults();
    void StartMovingCar();
    void StopCar();
    /// Does nothing in the top gear.
    void GearUp();
    void RPMUp();
    void RPMDown();
    void StartEngine();
    void FadeOutEngine();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void StopNeedle();
    /// Turns the needle and bends the engine's pitch together.
    TweenSequence Rev(Vec3 needleAngles, float pitch, float seconds);
    void ShowVerdict(bool perfect);
    void ShowReadings() const;

    Vec3 targetRotation_{0};  ///< Of the needle, after a shift.
    Vec3 flyTextInitialPosition_{0};
    Tween cursorUpSequence_, cursorDownSequence_, flyTextSequence_, engineFade_;
};

}  // namespace Game
