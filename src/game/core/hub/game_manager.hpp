#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

class AdManager;
class Car;
class CharMovement;
class CustomizationController;
class DailyMissionManager;
class DailyRewardController;
class DragRaceController;
class EconomyManager;
class GarageValueSlider;
class HapticManager;
class LevelEconomy;
class LevelManager;
class PlayerController;
class RatingPanelController;
class ShowroomController;
class ShowroomOfferManager;
class SoundManager;
class TavrinConsoleController;
class TimeRaceManager;
class UIManager;
class UpgradeController;

/// The hub through which the game's components reach each other. Its first frame starts the whole game, so it must
/// start before the other managers. It survives scene loads.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<LevelManager> levelManager;
    Ref<UIManager> uiManager;
    Ref<EconomyManager> economyManager;
    Ref<UpgradeController> upgradeController;
    Ref<ShowroomController> showroomController;
    Ref<CharMovement> showroomCharReference;
    Ref<LevelEconomy> levelEconomy;
    Ref<AdManager> adManager;
    Ref<CustomizationController> customizationController;
    Ref<TavrinConsoleController> tavrinConsoleController;
    Ref<GarageValueSlider> garageValueSlider;
    Ref<SoundManager> soundManager;
    Ref<DragRaceController> dragRaceController;
    Ref<RatingPanelController> ratingPanelController;
    Ref<ShowroomOfferManager> showroomOfferManager;
    Ref<DailyMissionManager> dailyMissionManager;
    Ref<TimeRaceManager> timeRaceManager;
    Ref<HapticManager> hapticManager;
    Ref<DailyRewardController> dailyRewardController;

    Ref<PlayerController> playerControllerReference;  ///< The live level's runner.
    Ref<Car> enabledGarageCar;                        ///< The car revealed at the current finish.

    MaterialPtr defaultSky;
    MaterialPtr bonusSky;
    std::vector<MaterialPtr> skyboxList;  ///< Drawn at random for later levels.
    Color defaultFogColor;
    Color bonusFogColor;
    std::vector<Color> fogList;  ///< One for each of `skyboxList`.
    Ref<SceneObject> clouds;
    std::vector<Ref<SceneObject>> backgroundList;  ///< Backdrops that can replace the clouds.

    Ref<SceneObject> NoConnectionPanel;
    float checkConnectionTime = 1;  ///< Seconds between checks.

    bool newLevelReady = false;  ///< A level has been set up since the last finish.
    bool interIsInProgress = false;
    bool muted = false;
    bool musicMuted = false;

    /// A level stands ready behind the main menu.
    Signal<> OnMainScreenLoaded;

    void LoadNextLevel(bool fromStart);
    /// Also restarts the tutorial hand.
    void LoadNextLevel();
    /// The reveal is over: on to the level end.
    void GameEnded();
    void EnableShowroomCharacter();
    /// Pays a reward with the money counter in view.
    void PayOut(float amount);
    /// Shows the backdrop that the remote variables choose.
    void SetBackground();
    /// Shows the clouds.
    void DisableAllBG() { ShowBackdrop(clouds); }

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnPause(bool paused) override;

private:
    void ShowBackdrop(const Ref<SceneObject>& backdrop);
    void InitializeDiorama();
    void OnDioramaVisibilityChanged(bool visible);
    void InitializeTimeRace();
    Routine ReportSessionTime();
    void CheckRetention();

    float checkConnectionCounter_ = 0;
    bool blockNotConnectedUser_ = false;
};

/// Short for `*GameManager::instance`.
inline GameManager& Hub() { return *GameManager::instance; }

}  // namespace Game
