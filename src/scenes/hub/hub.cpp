/*
 * Builds the root object of the game: the managers as components of one object, with sound,
 * scenery, the no-connection panel and the title page under it. Each step fills in fields of the
 * GameManager or of a manager it holds, and some steps read what earlier ones have set. The
 * console controller takes the sky and the clouds from the hub, so the scenery comes before it;
 * the title page is stored in the UI manager, which must exist by then.
 */
#include "scenes/hub/hub.hpp"

#include "art/kit/kit.hpp"
#include "art/sound/sounds.hpp"
#include "art/world/backdrops.hpp"
#include "art/world/skies.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/console/tavrin_console_controller.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/localization/localization_ui_text.hpp"
#include "game/core/sound/haptic_manager.hpp"
#include "game/core/sound/sound_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "scenes/hub/title_page.hpp"

namespace Scenes {
namespace {

using Clip = SoundManager::AudioClipData;

Clip Named(std::string_view id) { return {Sound(id)}; }

// Three takes of one sound, told apart by suffix: "obstacle_hit" asks for obstacle_hit_1,
// obstacle_hit_2 and obstacle_hit_3.
SoundManager::RandomClipData Variations(const std::string& id) {
    return {.Clips = {Named(id + "_1"), Named(id + "_2"), Named(id + "_3")}, .PitchRange = 0.04f};
}

SoundManager& BuildSound(SceneObject& parent) {
    constexpr int kVoices = 8;
    SceneObject& object = parent.AddChild("Sound");
    auto& sound = object.Add<SoundManager>();
    // The voices for effects all sit on the same object. The music's source is kept out of this
    // list, so code that picks a voice from the list can't land on the music.
    for (int voice = 0; voice < kVoices; ++voice) sound.audioSourceList.emplace_back(object.Add<SoundSource>());
    sound.bgMusicSource = object.Add<SoundSource>();

    sound.flatGateSuccess = Variations("flat_gate_success");
    sound.multiplyGateSuccess = Variations("multiply_gate_success");
    sound.genericRandomObstacleHit = Variations("obstacle_hit");
    sound.flatGateFail = Named("flat_gate_fail");
    sound.multiplyGateFail = Named("multiply_gate_fail");
    sound.moneyCollect = Named("money_collect");
    sound.keyCollect = Named("key_collect");
    sound.levelEndSuccess = Named("level_end_success");
    sound.colorDoor = Named("color_door");
    sound.coatingDoor = Named("coating_door");
    sound.evolve = Named("evolve");
    sound.carLeave = Named("car_leave");

    using enum SoundManager::ClickTypes;
    // These keys cover the kinds that AssignClickSounds hands out, and Default for buttons whose
    // names it doesn't know. A new kind used there needs a clip here.
    sound.buttonClicks = {{Default, Named("click_default")},
                          {Select, Named("click_select")},
                          {Confirm, Named("click_confirm")},
                          {Cancel, Named("click_cancel")},
                          {Back, Named("click_back")}};

    const Clip sunny = Named("level_sunny"), highway = Named("level_highway"), seaside = Named("level_seaside");
    // Both lists hold the same three tracks; the second is the first moved on by one, so it opens
    // with seaside instead of highway.
    sound.levelMusicList = {{.Clips = {highway, seaside, sunny}}, {.Clips = {seaside, sunny, highway}}};
    sound.showroomMusicList = {Named("showroom_lounge"), Named("showroom_velvet")};
    return sound;
}

void BuildScenery(GameManager& hub) {
    const SkySet skies = LoadSkies();
    hub.defaultSky = skies.standard.material;
    hub.defaultFogColor = skies.standard.fogColor;
    hub.bonusSky = skies.bonus.material;
    hub.bonusFogColor = skies.bonus.fogColor;
    // The two lists are filled side by side, so that one index gives a sky and the fog colour that
    // belongs to it. Whatever adds to one must add to the other.
    for (const Sky& sky : skies.others) {
        hub.skyboxList.push_back(sky.material);
        hub.fogList.push_back(sky.fogColor);
    }
    hub.clouds = BuildClouds(hub.Object());
    // The skyline is entry 0 and the mountains are entry 1.
    hub.backgroundList = {BuildSkyline(hub.Object()), BuildMountains(hub.Object())};
}

// Reads defaultSky and clouds from the hub, so BuildScenery must have run first; otherwise the
// console would be given unset values.
void BuildConsoleController(GameManager& hub) {
    auto& console = hub.Object().Add<TavrinConsoleController>();
    console.defaultRegularLevelSkyMaterial = hub.defaultSky;
    // The group goes on the hub's own object, which is the parent of the no-connection panel, the
    // title page and the screens that other builders add.
    console.uiCanvasGroup = hub.Object().Add<WidgetGroup>();
    console.clouds = hub.clouds;
    hub.tavrinConsoleController = console;
}

void BuildNoConnectionPanel(GameManager& hub) {
    const auto panel = Kit::AddPanel(hub.Object(), "NoConnectionPanel",
                                     {.size = {460, 400}, .ribbon = Tone::Red, .closeButton = ""}, Kit::Depth::Notice);
    panel->Hidden().Into(hub.NoConnectionPanel);
    Localize(*panel.title, "NO_CONNECTION");
    Kit::AddIcon(*panel.content, "icon", Icon::NoConnection, 150).Dock(Anchor::Top, 0, -10);
    Localize(panel.content->AddLabel("hint", "", Kit::Paragraph(28)).Dock(Anchor::Bottom).Sized(380, 120),
             "NO_CONNECTION_HINT");
}

}  // namespace

GameManager& BuildHub() {
    SceneObject& object = AddObject("Managers");
    auto& hub = object.Add<GameManager>();
    hub.order = -100;
    hub.levelManager = object.Add<LevelManager>();
    hub.economyManager = object.Add<EconomyManager>();
    hub.adManager = object.Add<AdManager>();
    hub.hapticManager = object.Add<HapticManager>();
    hub.uiManager = object.Add<UIManager>();
    hub.soundManager = BuildSound(object);
    BuildScenery(hub);
    BuildConsoleController(hub);
    BuildNoConnectionPanel(hub);
    // Unlike the no-connection panel, the title page is not hidden when built, so it is in view
    // until something hides it.
    BuildTitlePage(object, "loadingPanel")->Into(hub.uiManager->loadingPanel);
    return hub;
}

}  // namespace Scenes
