#pragma once

#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/core/runner/player_controller.hpp"
#include "playtest/driver.hpp"
#include "scenes/level/levels.hpp"
#include "support/engine_test.hpp"
#include "support/remote_values.hpp"

namespace Testing {

/// The real game in this process, with a runner on the start line. A logged error fails the test.
class RunTest : public ::testing::Test {
protected:
    ~RunTest() override {
        driver.reset();
        EXPECT_EQ(loggedErrors.Count(), expectedErrors);
    }

    /// `remoteValues` is a JSON object that takes the place of the shipped values.
    void Start(std::string_view remoteValues = "{}", App::Options options = {}) {
        SeedRemoteValues(directory_.Path(), remoteValues);
        options.runtime.dataDirectory = directory_.Path();
        options.runtime.locale = "en_US";
        options.runtime.seed = 1;
        driver.emplace(options);
        SeedStore();
        ASSERT_TRUE(driver->RunUntil([] { return Game::GameManager::instance && Game::Hub().newLevelReady; }, 10));
        driver->Wait(1);
    }

    /// Writes what the game should find saved when it starts.
    virtual void SeedStore() {}

    /// Loads that plan with the economy of the regular level `index`.
    void Load(const Scenes::LevelPlan& plan, int index = 0) {
        Game::LevelManager& levels = *Game::Hub().levelManager;
        levels.levelList.at(index) = [plan]() -> Engine::SceneObject& { return Scenes::BuildLevel(plan); };
        Engine::Store().SetInt("CurrentLevel", index);
        levels.LoadFromStart();
        driver->RunFrame();
        driver->RunFrame();
    }

    /// `rows` is the inside of a level's "road" list.
    void LoadRoad(const std::string& rows) { Load(Plan(rows)); }

    static Scenes::LevelPlan Plan(const std::string& rows) {
        const std::string json = R"([{"name": "Sample", "landscape": "Meadow", "road": [)" + rows + "]}]";
        return Scenes::ReadLevelPlans(Engine::DataNode::Parse(json, "sample.json")).front();
    }

    static Game::PlayerController& Player() { return *Game::Hub().playerControllerReference; }
    static Game::Level& LiveLevel() { return *Game::Hub().levelManager->currentLevelReference; }

private:
    TemporaryDirectory directory_;

protected:
    LoggedErrors loggedErrors;
    std::optional<Playtest::Driver> driver;
    int expectedErrors = 0;
};

}  // namespace Testing
