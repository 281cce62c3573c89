#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Engine {
class ParticleEmitter;
}

namespace Game {

class Car;
class DragCar;
class DragRaceFinishCollider;
class EnemyDragCar;

/// A bonus level's drag race: it borrows the level's won car and its opponent, counts down, follows the race on the
/// progress bar, and pays half the run's worth for a win. The two cars stay on its rigs until the next level loads.
class DragRaceController : public Component {
public:
    /// Holds the strip and the rigs. Shown from a set-up until the next level loads.
    Ref<SceneObject> raceScene;
    Ref<SceneObject> enemyStartPosition, playerStartPosition, finishTransform;
    Ref<SceneObject> enemyCarParent, playerCarParent;  ///< The rigs.
    Ref<SceneObject> dragCameraReference, dragCameraDefaultParent;
    Ref<DragCar> playerCarReference;
    Ref<EnemyDragCar> enemyCarReference;
    Ref<DragRaceFinishCollider> finishColliderReference;
    Ref<SceneObject> redLightBlock, yellowLightBlock, greenLightBlock;  ///< Hiding a cover shows its light.
    Ref<ParticleEmitter> winParticle;

    Ref<SceneObject> dragTutorialHolder, rpmCanvas, roadSlider;
    Ref<Button> gearUpButton;
    Ref<Label> countDownText;
    Ref<Widget> playerPin, enemyPin;
    float startPointX = 0, endPointX = 0;  ///< The pins' anchored x at the start and at the finish.

    Ref<SceneObject> raceEndCanvas, youWinText, youLoseText;
    Ref<Label> winMoneyText;
    Ref<Button> doubleRewardButton, nextButton, noThanksButton;

    Ref<Car> selectedPlayerCar, selectedEnemyCar;
    float winMoney = 0;
    bool isRacing = false;  ///< From "GO!" until the next race is reset.
    bool dragTutorialCompleted = false;

    // These three, in this order, set a race up and start its count-down.
    void InitializeDragScene();
    void PlaceEnemyToPosition();
    void PlacePlayerToPosition(SceneObject& playerCar);

    void SetCameraToDefaultParentAndDeactivate();
    void DisableDragCamera();
    /// Destroys the race's cars and puts the strip away, even in the middle of a race.
    void DisableCars();

    /// Slows time down until the first shift or the race's end.
    void ShowDragTutorial();
    void WinCondition();
    void LoseCondition();
    void ActivateNoThanksButton() { noThanksButton->SetActive(true); }

    void OnStart() override;
    void OnLateFrame() override;

private:
    void DragRaceSceneReady();
    void ResetDragRace();
    void ResetScreens();
    void DestroyCars();
    void RestCamera();
    Routine CountDown();
    void StartDragRace();
    void OnGearUpButtonClicked();
    void EndTutorial();
    void PlacePin(Widget& pin, float distanceToFinish) const;
    static void Record(const char* eventName);

    // The end of the race: drag_race_controller_end.cpp
    void CrossFinish(float prize);
    void ShowOutcome(const char* eventName, SceneObject& shown, SceneObject& hidden);
    void LateActivateWinCanvas();
    void LateActivateLoseCanvas();
    void LateActivateNoThanksButton() { ActivateNoThanksButton(); }
    void LateActivateNextButton() { nextButton->SetActive(true); }
    void OnRewardButtonClick();
    void OnRewarded() { PayPrize(winMoney * 2); }
    void OnNoThanksButtonClick();
    void OnNextButtonClick();
    void PayPrize(float amount);

    float roadLength_ = 0;
    float playerDistanceToFinish_ = 0, enemyDistanceToFinish_ = 0;
    bool prizeUnclaimed_ = false;
    bool liftedFog_ = false;
    RoutineHandle countDown_;
    Tween tutorialPulse_;
};

}  // namespace Game
