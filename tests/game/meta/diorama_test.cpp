#include "engine/scene/scene.hpp"
#include "engine/ui/widgets.hpp"
#include "game/core/remote_variables/default_dioramas.hpp"
#include "game/meta/diorama/diorama_level_prop.hpp"
#include "game/meta/diorama/ui_diorama_panel.hpp"
#include "game/meta/diorama/ui_diorama_reward_popup.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "game/meta/runtime/packages.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Game {
namespace {

using namespace Testing::Matchers;
using enum DioramaManager::DioramaMode;

/// Thirds of 100 are rounded up, so each of these levels leaves a point over.
constexpr const char* kUneven = R"({"dioramas": [
    {"dioramaName": "Forest", "levelCosts": [100, 100, 100], "levelSteps": [3, 3, 3], "levelRewards": [10, 0, 30]},
    {"dioramaName": "Desert", "levelCosts": [100, 7, 100], "levelSteps": [1, 2, 3]},
    {"dioramaName": "Island", "levelCosts": [1, 50, 100], "levelSteps": [1, 1, 3], "levelRewards": [100, 200, 300]}]})";

struct RecordedReward : DioramaRewardCurrency {
    std::vector<float> paid;

    Routine Claim(float amount) override {
        paid.push_back(amount);
        co_await NextFrame();
    }
};

/// The diorama game with a bare screen and no props.
class DioramaTest : public Testing::EngineTest {
protected:
    void Launch(DioramaManager::DioramaMode mode, const std::string& config = DefaultDioramas()) {
        if (manager) Restart();
        frameSeconds = 0.05;
        InstallMetaRuntime();
        runtime->Start();
        Spawn([this] { Build(); });
        manager->Initialize(true, 1, mode, config);
        RunFrames();
    }

    DioramaLevel& Level(int diorama, int level) const { return *manager->Dioramas()[diorama]->Levels()[level]; }
    void Open() { screen = manager->StartRoutine(manager->Show()); }

    /// Holds the button and claims rewards until the screen closes, or lets itself be closed.
    void SpendEverything() {
        const auto act = [this] {
            panel->OnPressingBuildButton();
            manager->rewardPopup->OnClaimClicked();
            if (panel->closeButton->Object().IsActive()) panel->OnCloseButtonClicked();
            return !screen.IsRunning();
        };
        ASSERT_TRUE(RunUntil(act, 120));
    }

    bool useCurrency = false;
    std::shared_ptr<RecordedReward> reward = std::make_shared<RecordedReward>();
    Ref<DioramaManager> manager;
    Ref<UIDioramaPanel> panel;
    RoutineHandle screen;

private:
    void Build() {
        manager = AddObject("Dioramas").Add<DioramaManager>();
        manager->configuration = DioramaConfiguration::Parse(DefaultDioramas());
        manager->dioramaReward = reward;
        manager->content = manager->Object().AddChild("content");
        manager->buildPoints = MakeProvider();
        BuildPanel();
        BuildRewardPopup();
        for (const char* name : {"Forest", "Desert", "Island"}) BuildDiorama(name);
    }

    std::unique_ptr<IBuildPointsProvider> MakeProvider() const {
        const auto particle = std::make_shared<Tavrin::ObjectTemplate>(
            Tavrin::ObjectTemplate{"brick", [](SceneObject& object) { object.Add<Picture>(); }});
        if (useCurrency) {
            CurrencyData bricks("Bricks");
            bricks.particle = particle;
            Tavrin::SaveData::RegisterSavedDataBank(bricks, 0);
            return std::make_unique<CurrencyDataBuildPointsProvider>(bricks);
        }
        auto provider = std::make_unique<GameSaveBuildPointsProvider>();
        provider->particle = particle;
        return provider;
    }

    void BuildPanel() {
        Canvas& canvas = AddCanvas(*manager->content, "screen");
        manager->panel = panel = canvas.Object().Add<UIDioramaPanel>();
        panel->dioramaCamera = manager->content->AddChild("camera", {0, 0, -10}).Add<Camera>();
        canvas.AddPicture("build").Into(panel->buildButton).Into(panel->buildButtonBuildPointsIcon);
        canvas.AddLabel("amount").Into(panel->buildButtonBuildPointsAmountText).Into(panel->buildPointsSendStart);
        canvas.AddButton("close").Into(panel->closeButton);
        canvas.AddWidget("previous").Into(panel->previousButton);
        canvas.AddWidget("next").Into(panel->nextButton).Into(panel->navigationButtonsCanvasGroup);
        canvas.AddWidget("titles").Into(panel->titleRoot);
        canvas.AddWidget("backgrounds").Into(panel->backgroundRoot);
        canvas.AddWidget("popups").Into(panel->buildPointsPopupRoot);
        canvas.AddWidget("particles").Into(panel->buildPointsSendRect);
        panel->buildPointsPopupTemplate = [](Widget& parent) -> UIDioramaLevelBuildPoints& {
            Label& label = parent.AddLabel("popup");
            auto& popup = label.Object().Add<UIDioramaLevelBuildPoints>();
            popup.buildPointsText = label;
            return popup;
        };
    }

    void BuildRewardPopup() {
        Canvas& canvas = AddCanvas("reward");
        auto& popup = canvas.Object().Add<UIDioramaRewardPopup>();
        canvas.Object().Add<Animator>().AddState(popup.kEnterState, {}).AddState(popup.kExitState, {});
        canvas.AddButton("claim").Into(popup.chestRewardButton).Into(popup.chestRewardIcon);
        canvas.AddLabel("text").Into(popup.chestRewardText);
        manager->rewardPopup = popup;
    }

    void BuildDiorama(const char* name) {
        auto& diorama = manager->content->AddChild(name).Add<Diorama>();
        auto& layout = diorama.Object().AddChild("layout").Add<DioramaLevelConfiguration>();
        for (int i = 0; i < 3; ++i) {
            auto& level = layout.Object().AddChild("level").Add<DioramaLevel>();
            level.buildPointsDestination = level.buildPointsPopupPosition = level.Object();
            layout.levels.emplace_back(level);
        }
        diorama.configurations = {layout};
        manager->dioramas.emplace_back(diorama);
        panel->titleRoot->AddChild(name);
        panel->backgroundRoot->AddChild(name);
    }
};

class DioramaPlaythroughTest : public DioramaTest,
                               public ::testing::WithParamInterface<std::tuple<DioramaManager::DioramaMode, bool>> {};

TEST_P(DioramaPlaythroughTest, TheStepsBuildEverythingAndEachRewardIsPaidOnce) {
    const auto mode = std::get<0>(GetParam());
    useCurrency = std::get<1>(GetParam());
    Launch(mode, kUneven);
    int sales = 0;
    for (; !manager->CurrentDiorama().IsCompleted() && sales < 30; ++sales) {
        if (mode == Free) manager->GiveNextBuildPointsForFreeDiorama();
        if (sales % 3 == 2) Launch(mode, kUneven);
        Open();
        SpendEverything();
    }
    EXPECT_EQ(sales, 20);

    Launch(mode, kUneven);
    for (const auto& diorama : manager->Dioramas()) EXPECT_TRUE(diorama->IsCompleted() && !diorama->IsLocked());
    EXPECT_THAT(reward->paid, ElementsAre(10, 30, 100, 200, 300));
}

INSTANTIATE_TEST_SUITE_P(ModesAndProviders, DioramaPlaythroughTest,
                         ::testing::Combine(::testing::Values(ProgressOnOpen, Free), ::testing::Bool()));

TEST_F(DioramaTest, FreeModeHandsOutEveryStepOnce) {
    Launch(Free);
    std::vector<int> grants;
    std::vector<int> counts;
    for (int sale = 0; sale < 31; ++sale) {
        const int before = manager->Balance();
        manager->GiveNextBuildPointsForFreeDiorama();
        grants.push_back(manager->Balance() - before);
        counts.push_back(manager->GetCurrentDioramaStepsCount());
    }
    EXPECT_THAT((std::array{grants[5], grants[6], grants[16], grants[29], grants[30]}),
                ElementsAre(100, 200, 300, 300, 0));
    EXPECT_THAT((std::array{counts[0], counts[5], counts[6], counts[30]}), ElementsAre(1, 6, 1, 14));
    EXPECT_EQ(manager->Balance(), 6800);
}

TEST_F(DioramaTest, ARestartTakesBackAHalfSpentStep) {
    Launch(ProgressOnOpen);
    for (const int points : {100, 100, 40}) {
        manager->GoToNextStep();
        manager->AddBuildPoints(points);
    }
    Launch(ProgressOnOpen);
    Launch(ProgressOnOpen);
    EXPECT_EQ(Level(0, 1).BuildPoints(), 100);
    EXPECT_EQ(manager->Balance(), 0);
    manager->GoToNextStep();
    EXPECT_EQ(manager->Balance(), 100);
    EXPECT_EQ(manager->GetCurrentDioramaStepsCount(), 3);
    EXPECT_THAT(GameSave::GetString("DioramaSave"), HasSubstr("\n    \"currentStep\": 1,\n"));
}

TEST_F(DioramaTest, ARestartWithAPointLeftOverLosesNoLevelAndNoStep) {
    Launch(ProgressOnOpen, kUneven);
    for (int level = 0; level < 3; ++level) {
        for (int step = 0; step < 3; ++step) {
            manager->GoToNextStep();
            manager->AddBuildPoints(100);
        }
        ASSERT_EQ(manager->Balance(), 1);
        Launch(ProgressOnOpen, kUneven);
        EXPECT_TRUE(Level(0, level).IsCompleted());
    }
    EXPECT_EQ(manager->CurrentDiorama().Name(), "Desert");
    EXPECT_EQ(manager->CurrentStepAnalytics(), 1);
}

TEST_F(DioramaTest, TheConfigurationOrdersDioramasTitlesAndCosts) {
    Launch(Free, DioramaConfiguration::Unescape(R"({\n\"DIORAMAS\": [
        {\"DioramaName\": \"Isl\u0061nd\", \"LevelCosts\": [1, 2, 3], \"LevelSteps\": [1, 1, 1]},
        {\"DioramaName\": \"Forest\", \"LevelCosts\": [4, 5, 6], \"LevelSteps\": [1, 1, 1]},
        {\"DioramaName\": \"Desert\", \"LevelCosts\": [7, 8, 9], \"LevelSteps\": [1, 1, 1]}]})"));
    int index = 0;
    for (const char* name : {"Island", "Forest", "Desert"}) {
        EXPECT_EQ(manager->Dioramas()[index]->Name(), name);
        EXPECT_EQ(manager->Dioramas()[index]->IsLocked(), index > 0);
        EXPECT_EQ(panel->titleRoot->Child(index).name, name);
        EXPECT_EQ(panel->backgroundRoot->Child(index).name, name);
        EXPECT_EQ(Level(index, 0).BuildCost(), 3 * index + 1);
        ++index;
    }
}

TEST_F(DioramaTest, AnUnusableConfigurationGivesWayToTheDefault) {
    const auto withLast = [](const std::string& members) {
        const std::string sound = R"("levelCosts": [5, 5, 5], "levelSteps": [1, 1, 1])";
        return fmt::format(R"({{"dioramas": [{{{0}}}, {{{0}}}, {{{1}}}]}})", sound, members);
    };
    for (const std::string& config : std::vector<std::string>{
             "", "{\"dioramas\": [", "[]", "null", "{}", R"({"dioramas": [{"dioramaName": "Forest"}]})", withLast(""),
             withLast(R"("levelCosts": [5, 5], "levelSteps": [1, 1])"),
             withLast(R"("levelCosts": [5, 0, 5], "levelSteps": [1, 1, 1])"),
             withLast(R"("levelCosts": [5, 5, 5], "levelSteps": [1, -1, 1])"),
             withLast(R"("levelCosts": [5, 5, 5], "levelSteps": [1, 2000000000, 1])"),
             withLast(R"("levelCosts": [5, "5", 5], "levelSteps": [1, 1, 1])")}) {
        Launch(Free, config);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the default is used"))) << config;
        EXPECT_EQ(Level(0, 0).BuildCost(), 100) << config;
    }
}

TEST_F(DioramaTest, ADamagedSaveIsBroughtIntoRange) {
    for (const auto& [saved, current] : std::vector<std::pair<std::string, std::string>>{
             {"{\"currentDio", "Forest"},
             {R"({"currentDiorama": 9, "currentLevel": 9, "currentStep": 2147483647})", "Island"},
             {R"({"currentDiorama": -1, "currentLevel": -1, "currentLevelBuildPoints": -7})", "Forest"},
             {R"({"currentDiorama": 1, "freeDioramaTotalSteps": -4})", "Desert"}}) {
        Launch(Free);
        GameSave::SetString("DioramaSave", saved);
        Launch(Free);
        EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << saved;
        EXPECT_EQ(manager->CurrentDiorama().Name(), current);
        manager->GiveNextBuildPointsForFreeDiorama();
        EXPECT_EQ(manager->AddBuildPoints(10), 0);
        EXPECT_EQ(manager->CurrentLevel().BuildPoints(), 10);
    }
}

TEST_F(DioramaTest, HoldingFillsOneLevelInFiveSecondsAndLettingGoStops) {
    Launch(Free);
    manager->BuildPoints().SetBuildPoints(300);
    Open();
    panel->OnPressingBuildButton();
    RunSeconds(2.5);
    panel->OnReleasingBuildButton();
    RunSeconds(1);
    EXPECT_NEAR(Level(0, 0).BuildPoints(), 50, 1);

    panel->OnPressingBuildButton();
    RunSeconds(5);
    EXPECT_EQ(manager->Balance(), 200) << "the next level takes a new press";
    EXPECT_THAT(Take(Log::Level::Warning), Contains(HasSubstr("No reward for diorama Forest level 0")));

    Level(0, 1).SetBuildPoints(125, false);
    EXPECT_EQ(panel->buildPointsPopupRoot->Object().Child(1).Get<Label>()->Text(), "62%");

    panel->NextDiorama();
    panel->OnPressingBuildButton();
    RunSeconds(1);
    EXPECT_EQ(manager->Balance(), 200) << "a locked diorama takes nothing";
}

TEST_F(DioramaTest, ClosingWithParticlesInTheAirLeavesThePagesFreeToTurn) {
    Launch(Free);
    manager->BuildPoints().SetBuildPoints(20);
    Open();
    SpendEverything();
    Open();
    RunFrames(2);
    EXPECT_TRUE(panel->navigationButtonsCanvasGroup->interactable);
}

TEST_F(DioramaTest, PropsFollowTheirLevelByShareOrByPlane) {
    auto& level = AddObject("level").SetLocalPosition({1, 10, 3}).Add<DioramaLevel>();
    level.planeBounds = {{-1, 0, -1}, {1, 4, 1}};
    auto& prop = level.Object().AddChild("prop").Add<DioramaLevelPropModel>();
    for (const auto& material :
         {MakeMaterial({.fillAmount = 0}), MakeMaterial({.planePosition = Vec4(0)}), Material::Standard()}) {
        prop.renderers.push_back(AddMeshView(prop.Object(), "view", nullptr, material));
    }
    level.props = {prop};

    level.SetBuildPoints(25, false);
    EXPECT_EQ(prop.renderers[0]->material->fillAmount, 0.25f);
    EXPECT_EQ(prop.renderers[1]->material->planePosition, Vec4(1, 11, 3, 0));
    EXPECT_EQ(prop.renderers[2]->material, Material::Standard());
    level.SetBuildPoints(250, false);
    EXPECT_EQ(level.BuildPoints(), 100);
}

TEST_F(DioramaTest, TheGameSaveProviderReportsOnlyWhatAFrameChanged) {
    Launch(Free);
    std::vector<int> reported;
    manager->BuildPointsChanged.Connect(*manager, [&](int balance) { reported.push_back(balance); });
    for (const auto& writes : std::vector<std::vector<int>>{{5, 0}, {9, 5}, {5}}) {
        for (const int balance : writes) manager->BuildPoints().SetBuildPoints(balance);
        RunFrames();
    }
    manager->BuildPoints().Dispose();
    manager->BuildPoints().SetBuildPoints(8);
    manager->BuildPoints().Init();
    RunFrames(2);
    EXPECT_THAT(reported, ElementsAre(5));
}

}  // namespace
}  // namespace Game
