#pragma once

#include <functional>
#include <vector>

#include "engine/render/material.hpp"
#include "engine/ui/button.hpp"
#include "game/prelude.hpp"

namespace Game {

class Level;
class RandomVideoSelector;

/// Runs the loop of levels: it replaces the live level, keeps the two counters, and offers a bonus level at a fixed
/// cadence. The offer's panel opens over the next regular level, which a bonus level then replaces.
class LevelManager : public Component {
public:
    /// Builds a level as a new object at the top of the scene.
    using LevelTemplate = std::function<SceneObject&()>;

    std::vector<LevelTemplate> levelList;  ///< In play order.
    std::vector<LevelTemplate> bonusLevelList;

    Ref<SceneObject> bonusLevelPanel;
    Ref<Button> noThanksButton;
    Ref<Button> bonusLevelButton;  ///< For a video.
    Ref<Button> bonusLevelButtonWithTicket;
    Ref<Button> freeBonusLevelButton;
    Ref<RandomVideoSelector> videoSelector;
    Ref<SceneObject> videoImageObject;
    Ref<SceneObject> staticImageObject;

    Ref<Level> currentLevelReference;
    // Each is saved as the next level's once `CountLevel` has counted the live one.
    int currentLevelIndex = 0;  ///< Into `levelList`; wraps. Saved as "CurrentLevel".
    int loopingLevelIndex = 0;  ///< Levels moved on from since the installation. Saved as "LoopingLevels".
    bool isBonusLevel = false;
    int selectedBonusLevelIndex = 0;

    Ref<SceneObject> CurrentLevel() const { return currentLevel_; }
    /// Also keeps the level's light off the diorama.
    void SetCurrentLevel(SceneObject& level);

    /// Loads the saved level. When the game was left after a level end had counted the level before it, the first
    /// frame then shows what the move to it would have shown.
    void LoadFromStart();
    /// Moves on to the next regular level, counting the live one unless `CountLevel` has.
    void LoadNextLevel();
    /// Counts the live level as played, once, and saves the counters that the next level will have, so that a
    /// restart begins there. The level end calls it as soon as the player's choice is stored; the live counters move
    /// on with `LoadNextLevel`.
    void CountLevel();

    void ShowBonusLevelPanel();
    /// Plays a bonus level drawn at random.
    void LoadBonusLevel();
    /// Likewise, but reported as free and without mission progress.
    void LoadFreeBonusLevel();
    /// For the debug console: changes nothing but the level.
    void LoadBonusLevel(int index) { EnterBonusLevel(index, "BonusLevelStarted"); }

    void OnStart() override;

private:
    static void SetSky(const MaterialPtr& sky, Color fog);
    void ChooseSky() const;
    void SwapIn(const LevelTemplate& level);
    /// `index` is the regular index just moved to, before it wraps.
    static bool IsBonusLevelDue(int index);
    void ReportMilestone() const;
    /// The bonus offer, the missions' introduction and the milestone of a move made while the game was closed.
    void CatchUpWithMove();

    void EnterRandomBonusLevel(const char* eventName);
    void EnterBonusLevel(int index, const char* eventName);
    void RewardButtonClicked();
    void RewardBonusLevelButtonClickedWithTicket();
    void NoThanksButtonClicked();
    void ActivateNoThanksButton() { noThanksButton->SetActive(true); }

    Ref<SceneObject> currentLevel_;
    bool movedOnWhileAway_ = false;  ///< Set by `LoadFromStart` for `OnStart`.
};

}  // namespace Game
