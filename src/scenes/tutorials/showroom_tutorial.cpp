#include <span>

#include "game/showroom/customization/customization_button.hpp"
#include "game/showroom/customization/customization_controller.hpp"
#include "game/showroom/customization/customization_ui_controller.hpp"
#include "game/ui/tutorials/showroom_tutorial_controller.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/tutorials/tutorial_arrow.hpp"
#include "scenes/tutorials/tutorials.hpp"

namespace Scenes {
namespace {

void AddArrows(ShowroomTutorialController& tutorial, Widget& rows) {
    AddTutorialArrow(*tutorial.selectRimButton, "arrow1").Into(tutorial.arrow1);
    // Not on the first rim itself, whose row would clip the arrow.
    AddTutorialArrow(rows.AddWidget("firstRimSpot").At(Anchor::Left, 142, 0).Sized(150), "arrow2")
        .Into(tutorial.arrow2);
    AddTutorialArrow(*tutorial.backButton, "arrow3").Into(tutorial.arrow3);
    // There is no room above the close button, the counters stand at its right and the car's card below it. So this
    // one points up at it from the strip that the card leaves at the screen's left, 45 units on the narrowest screen.
    // The holder is turned round, so its right is the screen's left.
    constexpr float kStrip = 45, kSize = 44;
    Widget& turned = tutorial.closeButton->AddWidget("turned");
    turned.Object().SetLocalEuler({0, 0, 180});
    Widget& arrow = AddTutorialArrow(turned, "arrow4", 2, kSize).Into(tutorial.arrow4);
    arrow.SetAnchoredX(tutorial.closeButton->AnchoredPosition().x - kStrip / 2);
}

}  // namespace

void BuildShowroomTutorial(GameManager& hub) {
    const UIManager& ui = *hub.uiManager;
    const CustomizationUIController& panel = *hub.customizationController->customizationUiController;
    auto& tutorial = hub.Object().AddChild("ShowroomTutorial").Add<ShowroomTutorialController>();
    tutorial.viewCarButton = ui.viewCarButton;
    tutorial.closeButton = ui.closeCustomizationButton;
    tutorial.sellButton = ui.sellShowroomCarButton;
    tutorial.sellDoubleButton = ui.sellShowroomCarDoublePriceButton;
    tutorial.selectRimButton = panel.selectRimButton;
    tutorial.selectSpoilerButton = panel.selectSpoilerButton;
    tutorial.selectWindowButton = panel.selectWindowButton;
    tutorial.backButton = panel.backButton;
    tutorial.firstRimButton = panel.rimButtonList.at(0)->button;
    for (const auto& rim : std::span(panel.rimButtonList).subspan(1)) {
        rim->button->greysWhenDisabled = true;
        tutorial.otherRimButtons.push_back(rim->button);
    }
    AddArrows(tutorial, *panel.customizationPanel->Get<Widget>());
}

}  // namespace Scenes
