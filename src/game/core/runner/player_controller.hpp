#pragma once

#include <array>

#include "engine/core/color.hpp"
#include "engine/tween/tween.hpp"
#include "game/core/runner/road_rider.hpp"
#include "game/showroom/cars/showroom_car_data.hpp"

namespace Engine {
class Label;
class ParticleEmitter;
class Picture;
}  // namespace Engine

namespace Game {

class AvatarController;
class LevelEndController;

/// The runner of one level. It waits for the first touch, runs, and ends at the finish; on the way it keeps the worth
/// and the paint of the car to be won. It must start after its avatar.
class PlayerController : public RoadRider {
public:
    /// What the slot machine sets the worth to, by slot index.
    static constexpr std::array<float, 7> kSlotWorths{14000, 34000, 56000, 63000, 72000, 82000, 110000};
    /// The share of the worth that an obstacle takes.
    static constexpr float kObstaclePenalty = 0.05f;

    Ref<LevelEndController> levelEndController;
    Ref<AvatarController> avatarReference;
    Ref<ParticleEmitter> colorParticleMain, colorParticleSecondary;
    Ref<ParticleEmitter> warpParticle, keyCollectParticle, speedParticle;
    Ref<SceneObject> priceTagObject;  ///< The first picture under it takes the three colours.
    Ref<Label> totalWorthText;
    Color positiveColor, negativeColor, defaultColor;

    bool gameStarted = false;
    bool gameEnded = false;
    int selectedColorIndex = kNoPaint;  ///< A paint id: the colours, then the coatings.
    float totalWorth = 0;

    void GatePassed(float price);
    void MultiplyGatePassed(float multiplication);
    void ObstaclePassed(int obstacleType);
    void ColorGatePassed(int colorIndex);
    void CarCoatingGatePassed(int carCoatingIndex);
    /// Coats the wheel, not the car.
    void CoatingGatePassed(int coatingIndex);
    /// A speed zone only looks fast.
    void SpeedUpColliderPassed();
    void SlowDownColliderPassed();
    /// Offers the video that pays the slot.
    void SlotMachineRewardPassed(int slotIndex);
    void SlotRewardGained();
    void KeyCollected();
    void FinishOperations();

    void UpdateWorth(float currentWorth);
    void UpdateValueImmidiate() { UpdateWorth(totalWorth); }
    void UpdateTotalWorthText(float /*price*/) { UpdateWorth(totalWorth); }
    void PunchScalePriceTag(float price);
    void SetToDefaultColor();

    void OnTouchBegan(TouchInput touch);

    void OnStart() override;
    void OnFrame() override;

private:
    static bool AcceptsTouch();
    void StartRun();
    void Rotate();
    void ShowChange(float change);
    void Splash(Color color);

    Ref<Picture> priceTagRenderer_;
    Vec3 priceTagDefaultScale_{1};
    Tween priceTagPunch_;
    Tween shakeSequence_;
    float smoothedInput_ = 0;
    int inputSmoothingCount_ = 0;
    int slotIndex_ = 0;
};

}  // namespace Game
