/*
 * Drives the player's car through a race. While it moves, each frame handles the keys, refreshes
 * the readings and lets DragRig carry it forward. GearUp judges a shift by where the needle
 * stands, and the verdict sets how far needle and pitch fall and how long the new gear takes. The
 * needle then falls in RPMDown and climbs in RPMUp, while the speed rises separately through
 * SpeedUpTo.
 */
#include "game/core/drag_race/drag_car.hpp"

#include "engine/audio/sound_source.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/widget_tweens.hpp"
#include "game/core/drag_race/drag_race_controller.hpp"
#include "game/core/drag_race/shift_verdict.hpp"
#include "game/core/hub/game_manager.hpp"

namespace Game {

void DragCar::OnCreate() {
    flyTextInitialPosition_ = flyingText->Object().LocalPosition();
    engineAudioSource->SetVolume(0);
    midPitch = maxPitch - 1;
    InitializeDragCarToDefaults();
}

void DragCar::InitializeDragCarToDefaults() {
    engineAudioSource->SetPitch(minPitch);
    // FadeOutEngine ends by stopping the source, so a new race has to play it again.
    if (!engineAudioSource->IsPlaying()) engineAudioSource->Play();
    flyTextSequence_.Kill();
    flyingText->SetActive(false);
    // Kills the needle's tweens before the needle is set, or a live one would turn it away again.
    // Halt keeps the speed, so it is zeroed below.
    StopCar();
    rpmCursor->SetLocalEuler({0, 0, kNeedleStart});
    finishedRace = false;
    currentSpeed = 0;
    currentGear = 0;
    currentMaxSpeed = gearMaxSpeedList.front();
    currentReachTime = gearReachTimeList.front();
    ShowReadings();
}

void DragCar::StartMovingCar() {
    InitializeDragCarToDefaults();
    Launch();
    SpeedUpTo(currentMaxSpeed, currentReachTime);
}

void DragCar::StopCar() {
    Halt();
    StopNeedle();
    speedLines->Stop();
}

void DragCar::OnPhysicsStep() {
    if (!moving || finishedRace || tutorialStarted || dragRaceControllerReference->dragTutorialCompleted) return;
    // Left of the top this is 280 or more, so the tutorial waits for the needle to reach the top.
    // At 350 it is 10, with the green window still ahead.
    if (PastTheTop(rpmCursor->LocalEuler().z) >= kGreenTo) return;
    dragRaceControllerReference->ShowDragTutorial();
    tutorialStarted = true;
}

void DragCar::OnFrame() {
    if (!moving) return;
    if (Service<Input>().WasKeyPressed(Key::C)) GearUp();
    if (Service<Input>().WasKeyPressed(Key::S)) RPMUp();
    ShowReadings();
    DragRig::OnFrame();
}

void DragCar::ShowReadings() const {
    gearText->SetText(std::to_string(currentGear + 1));
    speedText->SetText(FormatDecimals(currentSpeed, 0));
}

void DragCar::GearUp() {
    if (currentGear == kGears - 1) return;
    ++currentGear;
    // Must be read before RPMDown moves the needle. At 320 it is 40 past the top: perfect, and a
    // gear of 4 seconds takes 3. At 300 it is 60 past: bad, and the gear takes 6.
    const ShiftVerdict verdict = JudgeShift(rpmCursor->LocalEuler().z);
    targetRotation_ = {0, 0, verdict.needleDrop};
    midPitch = verdict.midPitch;
    currentReachTime = gearReachTimeList.at(currentGear) + verdict.reachTimeChange;
    currentMaxSpeed = gearMaxSpeedList.at(currentGear);
    RPMDown();
    ShowVerdict(verdict.perfect);
    SpeedUpTo(currentMaxSpeed, currentReachTime);
    if (currentGear == 2) speedLines->Play();
}

void DragCar::ShowVerdict(bool perfect) {
    flyingText->SetText(perfect ? "PERFECT!" : "BAD!");
    flyingText->SetColor(perfect ? perfectColor : badColor);
    flyingText->Object().SetLocalPosition(flyTextInitialPosition_).SetActive(true);
    flyTextSequence_.Kill();
    flyTextSequence_ =
        Tweens::Sequence(*this)
            .Append(Tweens::MoveLocal(flyingText->Object(), Tweens::Axis::Y, flyTextInitialPosition_.y + 30, 1))
            .AppendInterval(0.2f)
            .Join(Tweens::Fade(*flyingText, 0, 0.5f));
    if (perfect) perfectShiftParticle->Play();
}

void DragCar::RPMUp() { cursorUpSequence_ = Rev({0, 0, kNeedleEnd}, maxPitch, currentReachTime); }

void DragCar::RPMDown() {
    cursorDownSequence_ = Rev(targetRotation_, midPitch, 0.15f).OnComplete(*this, [this] { RPMUp(); });
}

TweenSequence DragCar::Rev(Vec3 needleAngles, float pitch, float seconds) {
    // Climb and fall turn the same needle and bend the same pitch, so a running one has to go
    // first.
    StopNeedle();
    const Tween bend = Tweens::Value(*this, engineAudioSource->Pitch(), pitch, seconds,
                                     [this](float value) { engineAudioSource->SetPitch(value); });
    return Tweens::Sequence(*this).Append(Tweens::RotateLocal(*rpmCursor, needleAngles, seconds)).Join(bend);
}

void DragCar::StopNeedle() {
    cursorUpSequence_.Kill();
    cursorDownSequence_.Kill();
}

void DragCar::StartEngine() {
    // A fade still running would lower the volume again and then stop the source.
    engineFade_.Kill();
    engineAudioSource->SetVolume(Hub().muted ? 0 : 1);
}

void DragCar::FadeOutEngine() {
    engineFade_ = Tweens::Value(*this, engineAudioSource->Volume(), 0, 0.8f, [this](float volume) {
                      engineAudioSource->SetVolume(volume);
                  }).OnComplete(*this, [this] { engineAudioSource->Stop(); });
}

}  // namespace Game
