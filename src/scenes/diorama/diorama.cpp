/*
 * Assembles the diorama feature under the hub: a manager with its settings, currency and reward, a
 * hidden content tree with the stage, camera and panel, and the menu button that leads to it.
 * `BuildDioramas` makes these in the order in which they need one another, then adds a model, a
 * background and a title for each plan. After that the manager's visibility signal alone switches
 * between menu and diorama.
 */
#include "scenes/diorama/diorama.hpp"

#include "art/kit/kit.hpp"
#include "game/core/hub/layers.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/core/remote_variables/default_dioramas.hpp"
#include "game/meta/diorama/open_diorama_button.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/diorama/ui_diorama_reward_popup.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/diorama/diorama_parts.hpp"

namespace Scenes {
namespace {

// The camera is a child of the stage, but `LookAt` takes a world position, hence the conversion.
// It stands about 27 units from its target, well between the near plane at 5 and the far plane at
// 80.
Camera& BuildCamera(SceneObject& stage) {
    SceneObject& object = stage.AddChild("dioramaCamera", {0, 13.6f, -23.8f});
    object.LookAt(stage.ToWorld({0, 0.5f, 0}));
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = 40;
    camera.nearPlane = 5;
    camera.farPlane = 80;
    // Draws this one layer only, so whatever belongs to the diorama must be on `Layers::kDiorama`
    // to be seen.
    camera.cullingMask = LayerBit(Layers::kDiorama);
    camera.depth = 10;
    camera.backdrop = Camera::Backdrop::Color;
    camera.fog = false;
    return camera;
}

std::unique_ptr<IBuildPointsProvider> MakeBricks() {
    auto bricks = std::make_unique<GameSaveBuildPointsProvider>();
    bricks->icon = SpriteOf(Icon::Bricks);
    // A template holds a recipe, not an object: the function dresses an object as a brick, with
    // its picture and the component that lets it be pooled.
    bricks->particle = std::make_shared<Tavrin::ObjectTemplate>(
        Tavrin::ObjectTemplate{"brick", [](SceneObject& object) {
                                   object.Add<Picture>().At(0, 0).SetSprite(SpriteOf(Icon::Bricks));
                                   object.Add<Tavrin::PoolableObject>();
                               }});
    return bricks;
}

std::shared_ptr<DioramaReward> MakeMoneyReward() {
    auto reward = std::make_shared<DioramaRewardCurrency>();
    reward->rewardName = "Money";
    reward->rewardIcon = SpriteOf(Icon::CashPile);
    return reward;
}

OpenDioramaButton& BuildMenuButton(Widget& column) {
    const auto button = Kit::AddMenuButton(column, "openDioramaButton", Icon::Hammer, "DIORAMA_BUILD", Tone::Yellow);
    // The button is made with the text's key as its caption, and this ties the caption to the
    // translation of that key.
    Localize(*button.caption, "DIORAMA_BUILD");
    auto& open = button->Object().Add<OpenDioramaButton>();
    // Gives the button's dot to the component, which can then show whether there are points to
    // build with.
    button.dot->Named("hasBuildPointsIndicator").Into(open.hasBuildPointsIndicator);
    return open;
}

}  // namespace

void BuildDioramas(GameManager& hub, const MainMenu& menu) {
    SceneObject& root = hub.Object().AddChild("Dioramas");
    auto& manager = root.Add<DioramaManager>();
    manager.configuration = DioramaConfiguration::Parse(DefaultDioramas());
    manager.buildPoints = MakeBricks();
    manager.dioramaReward = MakeMoneyReward();
    manager.rewardPopup = BuildDioramaRewardPopup(root);
    manager.content = root.AddChild("content");
    // Switched off before it is filled, so the stage and panel are built inside an inactive tree.
    manager.content->SetActive(false);

    SceneObject& stage = manager.content->AddChild("stage");
    stage.layer = Layers::kDiorama;
    UIDioramaPanel& panel = BuildDioramaPanel(*manager.content);
    manager.panel = panel;
    panel.dioramaCamera = BuildCamera(stage);
    // Hangs on the camera, so the backgrounds keep their place in its view. It needs the camera
    // set just above, and the loop below needs it in turn.
    panel.backgroundRoot = panel.dioramaCamera->Object().AddChild("backgroundRoot");
    for (const DioramaPlan& plan : LoadDioramaPlans()) {
        Diorama& diorama = BuildDiorama(stage, plan);
        // The manager's list follows the order of the plans.
        manager.dioramas.emplace_back(diorama);
        BuildDioramaBackground(*panel.backgroundRoot, plan);
        AddDioramaTitle(panel, diorama, plan.titleKey);
    }

    hub.uiManager->openDioramaButton = BuildMenuButton(*menu.rightColumn);
    // The screen has no wall of its own, so the level label and the steering hint would show over the diorama.
    WidgetGroup& page = menu.page->Group();
    // Only the page's alpha changes, to 0 while the diorama shows and back to 1 after, so the page
    // stays active and keeps its state. The page is also the connection's owner, as the function
    // refers to it.
    manager.VisibilityChanged.Connect(page, [&page](bool visible) { page.alpha = visible ? 0 : 1; });
}

}  // namespace Scenes
