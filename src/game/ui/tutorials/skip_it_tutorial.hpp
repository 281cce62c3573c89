#pragma once

#include "engine/ui/button.hpp"
#include "game/prelude.hpp"
#include "game/ui/upgrades/upgrade_button.hpp"

namespace Game {

/// Introduces ad tickets: when an upgrade is too dear it gives one, and then allows nothing but spending it on an
/// upgrade. Since only the upgrade buttons can end it, it steps aside whenever they are not on the screen.
class SkipItTutorial : public Component {
public:
    /// The tutorial has the screen, and a touch starts no run.
    static inline bool isSkipItTutorialActive = false;

    Ref<SceneObject> skipItGiftPanel;
    Ref<Button> claimGiftButton;
    Ref<SceneObject> skipItBlockerPanel;  ///< Covers all but the upgrade buttons.
    Ref<SceneObject> valueTutorialArrow, resellTutorialArrow;

    void TryShowGiftPanel();
    void EnableValueButtonTutorialArrow() const { PointAt(*valueTutorialArrow); }
    void EnableResellButtonTutorialArrow() const { PointAt(*resellTutorialArrow); }
    void OnClaimGiftButtonClicked();
    /// A press in the ticket state ends the tutorial.
    void DisableArrows(UpgradeButtonState state);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { isSkipItTutorialActive = false; }

private:
    enum class Step { None, Gift, Spend };

    void PointAt(SceneObject& arrow) const;
    void End();
    void ShowStep() const;

    Step step_ = Step::None;
    bool introductionEnabled_ = false;  ///< "SKIPIT_INTRODUCTION_ENABLED" at the last check.
};

}  // namespace Game
