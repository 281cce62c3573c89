/*
 * Turns level plans into scene objects. The hub gets one deferred builder per plan, and running a
 * builder puts up the road, the pieces, the finish and the runner, in that order.
 */
#include "scenes/level/levels.hpp"

#include "art/road/road.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/input_handler.hpp"

namespace Scenes {
namespace {

// Each template holds a reference to its plan, not a copy, so `plans` must outlive the templates.
// A temporary vector would leave them dangling.
std::vector<LevelManager::LevelTemplate> TemplatesOf(const std::vector<LevelPlan>& plans) {
    std::vector<LevelManager::LevelTemplate> templates;
    for (const LevelPlan& plan : plans) templates.emplace_back([&plan]() -> SceneObject& { return BuildLevel(plan); });
    return templates;
}

}  // namespace

void BuildLevels(GameManager& hub) {
    hub.levelManager->levelList = TemplatesOf(RegularLevels());
    hub.levelManager->bonusLevelList = TemplatesOf(BonusLevels());

    const DataNode tables = DataNode::Load("levels/economy.json");
    LevelEconomy& economy = hub.Object().AddChild("levelEconomy").Add<LevelEconomy>();
    economy.levelEconomyList = ReadEconomy(tables["variant0"]);
    economy.levelEconomyList_variant_1 = ReadEconomy(tables["variant1"]);
    hub.levelEconomy = economy;

    hub.Object().AddChild("InputHandler").Add<InputHandler>().order = -1;
}

SceneObject& BuildLevel(const LevelPlan& plan) {
    SceneObject& root = AddObject(plan.name);
    Level& level = root.Add<Level>();
    level.multiplicationAmounts = Tuning().multiplicationAmounts;
    level.divisionAmounts = Tuning().divisionAmounts;
    level.slippage = Tuning().slippage;
    level.backgroundAvailable = true;

    // The plan needs its `landscape` set: the default is null.
    BuildRoad(root, plan.length, *plan.landscape);
    const SceneObject& pieces = BuildRoadPieces(level, plan);
    // The finish goes before the runner because `BuildRunner` copies `level.levelEndController`.
    BuildLevelFinish(level, plan);
    BuildRunner(level, plan, pieces);
    return root;
}

}  // namespace Scenes
