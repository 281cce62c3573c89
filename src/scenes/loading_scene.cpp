/*
 * Sets up the loading scene: the localization data first, then a title page with a progress bar
 * that is handed to `MainSceneLoader`.
 */
#include "engine/scene/scene.hpp"
#include "engine/storage/files.hpp"
#include "game/core/hub/main_scene_loader.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "scenes/hub/title_page.hpp"
#include "scenes/scenes.hpp"

namespace Scenes {

void BuildLoadingScene() {
    // Comes first so that the texts are in place before any widget is built.
    AddObject("Localization").Add<LocalizationManager>().localizationCSV = Files::ReadAsset("localization.csv");

    SceneObject& root = AddObject("Loading");
    auto& loader = root.Add<MainSceneLoader>();
    const auto screen = BuildTitlePage(root, "loadingScreen");
    Kit::AddBar(*screen.page, "loadingBar", {.size = {380, 36}})->At(Anchor::Bottom, 0, 170).Into(loader.loadingBar);
}

}  // namespace Scenes
