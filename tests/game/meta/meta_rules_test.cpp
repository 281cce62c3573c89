/*
 * Checks the number and ordering rules of the time race, the leaderboard and the tweener by
 * calling them directly. Race settings are built from a config, racers are saved, reordered and
 * loaded, and the tweener is read after stepping the engine's time. Errors that the code reports
 * are read back with TakeErrors.
 */
#include "engine/scene/scene.hpp"
#include "game/meta/leaderboard/leaderboard_generator.hpp"
#include "game/meta/leaderboard/leaderboard_ranking.hpp"
#include "game/meta/runtime/tweener.hpp"
#include "game/meta/time_race/time_race_players.hpp"
#include "game/meta/time_race/time_race_settings.hpp"
#include "support/engine_test.hpp"
#include "support/matchers.hpp"

namespace Game {
namespace {

using namespace Testing::Matchers;
using MetaRules = Testing::EngineTest;

TEST_F(MetaRules, EachUnusableRaceSettingFallsBackOnItsDefault) {
    const TimeRaceConfig bad[] = {
        {.totalMinutes = 0},
        {.totalMinutes = 2'000'000'000},
        {.totalLevels = 0},
        {.rewards = "100,,25"},
        {.rewards = "-5"},
        {.rewardMultiplierPerIteration = -1},
        {.opponentNames = "Ann, ,Bob"},
        {.opponentsMinutesPerLevel = ""},
        {.opponentsMinutesPerLevel = "1,1,1,1,1,1,1,1,1"},
    };
    for (const TimeRaceConfig& config : bad) {
        const auto settings = TimeRaceSettings::From(config, 9);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
        EXPECT_EQ(settings.totalMinutes * settings.totalLevels, 60 * 20);
        EXPECT_THAT(settings.botPaces, ElementsAre(30, 40, 50, 55));
        EXPECT_THAT(settings.botNames, SizeIs(8));
        EXPECT_EQ(settings.Reward(0, 1), 120);
    }
}

TEST_F(MetaRules, RaceRewardsEndWithTheListAndSaturate) {
    const auto settings = TimeRaceSettings::From({.rewards = "2000000000,25"}, 9);
    // Scaling 2000000000 for iteration 5 passes the largest int, 2147483647, so the reward stops
    // there instead of wrapping to a negative.
    EXPECT_EQ(settings.Reward(0, 5), std::numeric_limits<int>::max());
    // 25 becomes 40 at iteration 3, as 25 * (1 + 3 * 0.2) does. Place 2 is past the two listed
    // rewards and earns 0.
    EXPECT_EQ(settings.Reward(1, 3), 40);
    EXPECT_EQ(settings.Reward(2, 0), 0);
}

TEST_F(MetaRules, SavedRacersKeepTheirOrderTheirNumberAndWhoThePlayerIs) {
    const std::vector<Sprite> sprites(9);
    SavePlayers(CreatePlayers({"A", "B", "C", "D", "E"}, {1, 1, 1, 1, 1}, "You", sprites));
    // Both bots bear the player's name, so a name can't tell who the player is after loading. The
    // six racers saved above must not show through the three saved below.
    TimeRacePlayers players = CreatePlayers({"You", "You"}, {0, 5}, "You", sprites);
    // The player gets there first, and so stays ahead of a bot that draws level.
    for (const int place : {2, 2}) {
        players[place]->LevelsCompleted = 3;
        OrderPlayersByRank(players);
    }
    EXPECT_EQ(PlaceOfLocalPlayer(players), 0);
    // Reversed, the player is last at place 2, so a load that sorted by rank again would be
    // caught.
    std::ranges::reverse(players);
    SavePlayers(players);

    const TimeRacePlayers loaded = LoadPlayers("You", sprites).value();
    EXPECT_THAT(loaded, SizeIs(3));
    EXPECT_EQ(PlaceOfLocalPlayer(loaded), 2);
}

// The places themselves are written as the language writes ordinals, which the texts' tests cover.
TEST_F(MetaRules, APlaceBelowOneIsWrittenAsNothing) {
    EXPECT_EQ(LeaderboardRanking::RankingToString(0), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("Ranking is 0 or negative"));
}

TEST_F(MetaRules, RivalScoresRoundHalvesToEvenAndTheShippedOnesAllDiffer) {
    LeaderboardGeneratorCurve small;
    small.numberOfOpponents = 4;
    small.scoreRange = {0, 10};
    // The scores fall evenly over 4 opponents: 10, 7.5, 5, 2.5. Halves go to the even neighbour,
    // so 7.5 gives 8 and 2.5 gives 2.
    EXPECT_EQ(small.GetOpponentScore(0), 10);
    EXPECT_EQ(small.GetOpponentScore(1), 8);
    EXPECT_EQ(small.GetOpponentScore(3), 2);

    const auto shipped = LeaderboardGeneratorCurve::Load("leaderboard.json");
    for (int i = 1; i < shipped.numberOfOpponents; ++i)
        EXPECT_LT(shipped.GetOpponentScore(i), shipped.GetOpponentScore(i - 1));
    EXPECT_GE(std::ssize(AINamesGenerator::Utils::GetRandomNames()), shipped.numberOfOpponents);
}

TEST_F(MetaRules, ATweenerWaitsOnceRunsItsStepsBothWaysAndEndsOnce) {
    auto& tweener = AddObject("object").Add<PositionTweener>();
    tweener.animations = {{Vec3(0), Vec3(1), 1, Curve::Linear()}, {Vec3(1), Vec3(5), 1, Curve::Linear()}};
    tweener.delay = 1;
    int ends = 0;
    const auto xAfter = [&](double seconds) {
        RunSeconds(seconds);
        return tweener.Object().LocalPosition().x;
    };
    tweener.Play([&ends] { ++ends; }, TweenLoopTypes::None);
    EXPECT_EQ(xAfter(0.9), 0);
    // 2.5 seconds in: one of delay, one for the step from 0 to 1, and half of the step from 1 to
    // 5, so x is near 3.
    EXPECT_NEAR(xAfter(1.6), 3, 0.25);
    EXPECT_EQ(xAfter(1), 5);

    tweener.PlayReversed([&ends] { ++ends; }, TweenLoopTypes::None);
    // The delay isn't repeated: half a second back from 5 towards 1 is already 3.
    EXPECT_NEAR(xAfter(0.5), 3, 0.25);
    EXPECT_EQ(xAfter(2), 0);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(tweener.IsPlaying());
}

}  // namespace
}  // namespace Game
