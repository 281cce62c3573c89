#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/prelude.hpp"

namespace Engine {
class Animator;
class Label;
class MeshView;
}  // namespace Engine

namespace Game {

class PlayerController;

/// What the player sees of the runner: two hands on a steering wheel that changes with the worth, the texts that fly
/// up from it, and the camera behind it.
class AvatarController : public Component {
public:
    struct Hand {
        Ref<Animator> animator;                    ///< On the hand's own object.
        std::vector<Ref<SceneObject>> gloveSkins;  ///< In the glove panel's order; 0 is the bare hand.
    };
    struct Hands {
        Hand left, right;
    };

    Ref<PlayerController> playerController;
    Ref<SceneObject> wheelAndCamera;  ///< Its origin is the wheel's hub. The reveal moves it into the car.
    Ref<SceneObject> wheelParent;
    Ref<SceneObject> cameraTransform;  ///< The runner's camera.
    Ref<SceneObject> cameraReference;  ///< What shakes at an obstacle.
    Ref<SceneObject> cameraTransformDefault;
    Ref<SceneObject> cameraLastPosition;  ///< The camera's pose inside the car.
    Vec3 targetCamRotation{0};            ///< Local angles for the glove panel.

    Hands maleHands, femaleHands;
    std::string idleTrigger, releaseTrigger, releaseSuccessTrigger;

    std::vector<Ref<SceneObject>> wheelModels;
    std::vector<Ref<MeshView>> coatingModels;  ///< Covers for the wheels, which share one material.
    std::vector<TexturePtr> textureList;       ///< By a coating gate's index.
    bool testEnabled = false;                  ///< Starts with the wheel `testValue`.
    int testValue = 0;

    Ref<Label> flyingText, reactionText;
    Color positiveColor, negativeColor;
    float flyTime = 1;  ///< Seconds.

    float value = 0;               ///< The last change of worth.
    int currentModelIndex = 0;     ///< The wheel.
    int currentCarModelIndex = 0;  ///< The car that the worth has earned so far.

    void Initialize(PlayerController& controller);

    void SelectModelIndex(float totalWorth);
    void ChangeModelTriggered(int modelIndex);
    void DisableAllModels(bool fromStart);
    void ActivateNewModel(bool fromStart);
    void SetAllScaleZero();
    void SelectCoating(int coatingIndex);

    /// Both do nothing before the first change of wheel.
    void ReleaseHands();
    void ReleaseHandsSuccess();
    void RandomSnapFinger();
    void IdleHands() { SetTriggers(idleTrigger, idleTrigger); }
    void LateCallHandIdle() { Invoke(&AvatarController::IdleHands, 0.8f); }
    void ResetAllTriggers();
    void ActivateGlove(int selectedGlove);
    /// Takes the hands of the saved gender.
    void SwitchHands();

    void InitSequence();
    void InitAndActivateFlyText(float price);
    /// Like a gate's label, of the amount rounded to a whole number.
    static std::string MoneyString(float amount);

    void SetCameraOnOff(bool isOn);
    void ActivateGloveSelectionCamera();
    void DeactivateGloveSelectionCamera();
    /// Lays the object flat.
    static void SetToInitial(SceneObject& object);

    void OnStart() override;

private:
    Hands& HandsInUse() { return female_ ? femaleHands : maleHands; }
    void SetTriggers(const std::string& left, const std::string& right);
    void PlaceCamera();
    Tween PopIn(SceneObject& model);
    Tween RiseAndFade(Label& label);

    bool female_ = true;
    int selectedModelIndex_ = 0;  ///< The wheel being brought in.
    int previousModelIndex_ = 0;  ///< The wheel being taken away.
    int selectedCoatingModelIndex_ = -1;
    bool coated_ = false;  ///< A coating gate has been passed.
    bool disableFromStart_ = false;
    Tween wheelPop_, overlayPop_;

    std::vector<std::string> positiveReactions_, negativeReactions_;
    Vec3 flyTextInitialPosition_{0};
    Tween flyTextSequence_, reactionTextSequence_;
    Vec3 initialCamRotation_{0};
};

}  // namespace Game
