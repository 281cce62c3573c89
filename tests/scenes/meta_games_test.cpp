/*
 * Plays the leaderboards and the time race inside a running game, through a driver that lets time
 * pass and taps buttons by name. A test calls Start first: it creates the driver and waits until
 * the hub has a new level ready, after which the managers are reached through Hub(). The
 * leaderboard tests set the player's score, call RefreshScore, let the animation run or cut it
 * short, and then compare the visible board with the expected rank. The race tests work through
 * remote values, buttons and rewarded videos.
 */
#include "engine/ui/canvas.hpp"
#include "game/core/ads/ad_manager.hpp"
#include "game/core/economy/economy_manager.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/meta/leaderboard/leaderboard_manager.hpp"
#include "game/meta/time_race/time_race_manager.hpp"
#include "game/meta/time_race/time_race_sample_controller.hpp"
#include "playtest/driver.hpp"
#include "sdk/services/events/events.hpp"
#include "sdk/services/remote_variables/dynamic_variable.hpp"
#include "support/engine_test.hpp"
#include "support/remote_values.hpp"

namespace Game {
namespace {

// Being an Owner lets a test pass `*this` along with the callbacks that it connects or hands to an
// ad request.
class MetaGames : public ::testing::Test, public Owner {
protected:
    void Start(std::string_view remoteValues = "{}") {
        App::Options options;
        options.runtime.dataDirectory = directory_.Path();
        options.runtime.startTime = WallTime(std::chrono::hours(24 * 20'000));
        options.framesPerSecond = 20;
        driver.emplace(options);
        Testing::SeedRemoteValues(directory_.Path(), remoteValues);
        ASSERT_TRUE(driver->RunUntil([] { return GameManager::instance && Hub().newLevelReady; }, 10));
        driver->Wait(0.5);
    }

    ~MetaGames() override {
        // The game is shut down before the count is read, so that errors logged while it closes
        // are counted too.
        driver.reset();
        EXPECT_EQ(loggedErrors.Count(), 0);
    }

    static LeaderboardManager& Manager() { return *Hub().economyManager->leaderboardManager; }

    /// The lowest score that takes that rank.
    static int ScoreForRank(int rank) { return rank == 100 ? 0 : Manager().settings.GetOpponentScore(rank - 1); }

    /// Each cell shows its own row in its own place, with nothing of an animation left over.
    void ExpectTidyBoardWithPlayerAt(int rank) {
        const Leaderboard& board = *Manager().VisibleLeaderboard();
        // Board 0 holds the lowest twenty ranks: rank 100 gives 4 - 99 / 20 = 0, and so does rank
        // 81, while rank 80 gives 4 - 79 / 20 = 1 and rank 1 gives 4.
        EXPECT_EQ(&board, Manager().leaderboards[4 - (rank - 1) / 20].Get());
        EXPECT_EQ(board.Body().AnchoredPosition().x, 0);
        // Rows count from the top of a board, so rank 81 is row 0 of its board and rank 80 is row
        // 19 of the next one up.
        EXPECT_TRUE(board.Rankings()[(rank - 1) % 20]->isPlayer);
        EXPECT_FALSE(driver->Find("inFrontRanking") || driver->Find("validate"));
        // The list shows its twenty rows through fewer cells, so more children than this means
        // that something was left behind.
        EXPECT_LE(board.scrollRect->Content().Object().ChildCount(), 13);
        for (const auto& [row, widget] : board.scrollList->Cells()) {
            const auto& cell = *widget->Object().Get<LeaderboardRanking>();
            EXPECT_EQ(cell.rankingName->Text(), board.Rankings()[row]->name);
            EXPECT_EQ(widget->AnchoredPosition(), board.scrollList->PositionOf(row));
            EXPECT_EQ(widget->Group().alpha, 1);
        }
    }

private:
    Testing::TemporaryDirectory directory_;

protected:
    Testing::LoggedErrors loggedErrors;
    std::optional<Playtest::Driver> driver;
};

TEST_F(MetaGames, ThePlayersRowTravelsToEveryKindOfPlace) {
    Start();
    Manager().Open();
    int ups = 0;
    for (const auto& board : Manager().leaderboards) board->onMoveRankUpOver.Connect(*this, [&ups] { ++ups; });

    int previous = 100;
    // The route covers moves up and down within a board, its first and last rows (81 and 100), a
    // step over a border (100 to 80, 20 to 21) and jumps across several boards (61 to 1, 21 to
    // 99).
    for (const int rank : {98, 81, 83, 100, 80, 61, 1, 20, 21, 99}) {
        SCOPED_TRACE(rank);
        bool over = false;
        ups = 0;
        Manager().playerScore.SetValue(ScoreForRank(rank));
        Manager().RefreshScore([&over] { over = true; });
        // A change of division waits for this button before it calls back. From 98 to 81 both
        // sides give 4 and there is no tap; from 100 to 80 they give 3 and 4.
        if ((rank - 1) / 20 != (previous - 1) / 20) driver->Tap("validate");
        ASSERT_TRUE(driver->RunUntil([&over] { return over; }, 5));
        ExpectTidyBoardWithPlayerAt(rank);
        EXPECT_TRUE(driver->Find("highlight"));
        // The exchange yields the old rank for the comparison and stores the new one for the next
        // round. Moving from 81 to 83 is a fall, so no board may report a rise.
        EXPECT_EQ(ups, rank < std::exchange(previous, rank) ? 1 : 0);
    }
}

TEST_F(MetaGames, ARefreshThatIsCutShortAtAnyMomentLeavesTheBoardsInOrder) {
    Start();
    Manager().Open();
    int rank = 100;
    int callbacks = 0;
    // Ten rounds, cut at 0.1 to 1.9 seconds, take the player from rank 91 to rank 10 and so
    // through all five boards.
    for (double seconds = 0.1; seconds < 2; seconds += 0.2) {
        SCOPED_TRACE(seconds);
        Manager().playerScore.SetValue(ScoreForRank(rank -= 9));
        Manager().RefreshScore([&callbacks] { ++callbacks; });
        Manager().NextLeaderboard();
        driver->Wait(seconds);
        Manager().Close();
        Manager().Open();
        driver->Wait(0.4);
        ExpectTidyBoardWithPlayerAt(rank);
    }

    // From a board that the player has browsed to, the way back is no change of division.
    Manager().PreviousLeaderboard();
    driver->Wait(1);
    callbacks = 0;
    Manager().playerScore.SetValue(ScoreForRank(rank - 1));
    // The two callbacks add different amounts so that the sum tells them apart: 1 means that only
    // the later refresh called back, 10 only this one, and 11 both.
    Manager().RefreshScore([&callbacks] { callbacks += 10; });
    Manager().playerScore.SetValue(ScoreForRank(rank - 2));
    Manager().RefreshScore([&callbacks] { ++callbacks; });
    driver->Wait(4);
    EXPECT_EQ(callbacks, 1);
    ExpectTidyBoardWithPlayerAt(rank - 2);
}

TEST_F(MetaGames, ARowThatNoCellShowsSkipsItsAnimationAndTheBoardsAreFilledAgain) {
    Start();
    Manager().Open();
    // Each time, the player's cell shows a copy of the row, as one bound before the rows were last laid out would.
    const auto detachPlayersCell = [] {
        const Leaderboard& board = *Manager().VisibleLeaderboard();
        for (const auto& [row, widget] : board.scrollList->Cells()) {
            auto& cell = *widget->Object().Get<LeaderboardRanking>();
            // The copy has the same contents at another address, so a search for the board's own
            // row object finds no cell that shows it.
            if (cell.IsPlayer()) cell.Initialize(std::make_shared<LeaderboardRanking::Data>(*cell.RankingData), false);
        }
    };
    // A higher score at the same place, then another place of the same board.
    for (const auto& [score, rank] : {std::pair(1, 100), std::pair(ScoreForRank(90), 90)}) {
        SCOPED_TRACE(rank);
        detachPlayersCell();
        bool over = false;
        Manager().playerScore.SetValue(score);
        Manager().RefreshScore([&over] { over = true; });
        ASSERT_TRUE(driver->RunUntil([&over] { return over; }, 5));
        ExpectTidyBoardWithPlayerAt(rank);
    }
}

TEST_F(MetaGames, ARaceThatIsSwitchedOnInMidGameShowsNoButton) {
    Start();
    Ostrand::DynamicVariable<bool>::Set("TIMERACE_ENABLED", true);
    Ostrand::DynamicVariable<int>::Set("TIMERACE_START_FORESHADOW", 1);
    Hub().timeRaceManager->EnableOpenButton();
    driver->Wait(0.5);
    EXPECT_FALSE(driver->Find("timeRaceButton"));
}

TEST_F(MetaGames, TheSampleControllerRunsARaceByHandAndPaysItsOwnCurrency) {
    Start();
    TimeRaceManager& race = *Hub().timeRaceManager;
    Canvas& canvas = AddCanvas("sample");
    auto& sample = canvas.Object().Add<TimeRaceSampleController>();
    sample.manager = race;
    sample.config.totalLevels = 1;
    sample.levelText = canvas.AddLabel("sampleLevel");
    sample.sendToWallet = canvas.Object().Add<UISendToWallet>();
    sample.sendToWallet->startPosition = canvas;
    // The sample's currency gets the only wallet in the list, as the reward has to land there.
    WalletManager::Instance().wallets = {canvas.Object().Add<Wallet>(sample.currency)};
    driver->Wait(0.1);

    sample.CompleteLevel();
    driver->Tap("startRaceButton");
    sample.CompleteLevel();
    driver->Tap("claimRaceRewardButton");
    driver->Wait(1);
    EXPECT_EQ(sample.currency.Value(), 100);
    EXPECT_EQ(race.NextRaceAtLevel(), 7);

    sample.Reset();
    EXPECT_EQ(sample.levelText->Text(), "1");
    EXPECT_EQ(race.NextRaceAtLevel(), 2);
}

TEST_F(MetaGames, TheRacesVideoPaysNoRequestThatTheGameAbandoned) {
    Start(R"({"TIMERACE_ENABLED": true, "TIMERACE_START_AT_LEVEL": 1, "TIMERACE_FIRST_ENTRY_COST_TYPE": 1})");
    int paid = 0;
    // The video never rewards: its reward is kept from the broker, whose request then stays pending.
    Hub().adManager->ShowRewardedAdGlove({*this, [&paid] { ++paid; }});
    const auto pending = std::exchange(TavrinCorvel::Events::onRewardedVideoAdRewardedEvent, {});
    driver->Tap("adCloseButton");
    driver->Wait(2);
    // The handlers are back before the race shows its own video, whose reward must be heard.
    TavrinCorvel::Events::onRewardedVideoAdRewardedEvent = pending;

    driver->Tap("rvStartRace");
    driver->Tap("adCloseButton");
    driver->Wait(0.5);
    EXPECT_EQ(Hub().timeRaceManager->State(), TimeRaceState::Ongoing);
    // Had the second video's reward also answered the abandoned request, its callback would have
    // made this 1.
    EXPECT_EQ(paid, 0);
}

}  // namespace
}  // namespace Game
