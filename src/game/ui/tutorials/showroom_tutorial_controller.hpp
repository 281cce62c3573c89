#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "game/prelude.hpp"

namespace Game {

/// Leads the player once through fitting a rim: view a car, open the rims, take the first, go back, close. At each step
/// one arrow shows and one button can be pressed. The buttons keep their own actions.
class ShowroomTutorialController : public Component {
public:
    Ref<Button> viewCarButton, selectRimButton, firstRimButton, backButton, closeButton;
    Ref<Button> selectSpoilerButton, selectWindowButton, sellButton, sellDoubleButton;
    std::vector<Ref<Button>> otherRimButtons;
    Ref<SceneObject> arrow1, arrow2, arrow3, arrow4;

    /// Only on a car that can be customized.
    void StartTutorialStep1();
    void StartTutorialStep2();
    void StartTutorialStep3() { Advance(*arrow3, *backButton); }
    void StartTutorialStep4() { Advance(*arrow4, *closeButton); }
    void EndTutorial();
    void DisableAllArrows() const;

    void OnStart() override;

private:
    void Advance(SceneObject& arrow, Button& next) const;
    void SetPanelPressable(bool pressable) const;

    bool begun_ = false;
};

}  // namespace Game
