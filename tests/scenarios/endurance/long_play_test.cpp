#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/strings.hpp"
#include "scenarios/endurance/endurance_scenario.hpp"

namespace {

using Json = nlohmann::json;
using Testing::IsLongRun;
using Testing::ShortOrLong;

int LevelListLength() { return std::ssize(Engine::DataNode::Load("levels/regular.json").Rows()); }

using EnduranceLevels = Testing::EnduranceScenario;

TEST_F(EnduranceLevels, PlayGoesOnPastTheEndOfTheListAndNothingPilesUp) {
    const int levels = ShortOrLong(16, 160);
    const int start = IsLongRun() ? 0 : LevelListLength() - levels / 2;
    if (start > 0) SeedMidGame(start);

    // The least of each count in each quarter: levels differ in size, but what leaks lifts the floor.
    std::map<std::string, std::array<double, 4>> floors;
    for (int level = 0; level < levels; ++level) {
        // The showroom rightly grows with each car, so the second half of the short form only sells.
        Do(level % 2 == 1 && (IsLongRun() || level < levels / 2) ? "play 1 keep" : "play 1 sell");
        Do("wait 3");
        const Engine::DataNode stats = Do("stats");
        for (const char* count : {"objects", "tweens", "routines", "rssMb"}) {
            double& floor = floors[count][level * 4 / levels];
            floor = level % (levels / 4) == 0 ? stats.Get<double>(count) : std::min(floor, stats.Get<double>(count));
        }
    }
    EXPECT_EQ(Saved<int>("LoopingLevels"), start + levels);
    EXPECT_EQ(Saved<int>("CurrentLevel"), (start + levels) % LevelListLength());

    for (const auto& [count, floor] : floors) fmt::print("{}: {}\n", count, fmt::join(floor, ", "));
    const auto growth = [&](const char* count) { return floors[count][3] - floors[count][2]; };
    EXPECT_LE(growth("objects"), 150);
    EXPECT_LE(growth("tweens"), 3);
    EXPECT_LE(growth("routines"), 3);
#ifndef __SANITIZE_ADDRESS__  // The sanitizer holds on to freed memory.
    EXPECT_LE(growth("rssMb"), 8);
#endif
}

/// The events of the levels' course as letters: a Run begins, its car is Paid for or kept, and the Menu of a level
/// loads.
std::string Course(const std::vector<std::string>& events) {
    static const std::map<std::string, char> letters{{"level_started", 'R'},           {"SellCarClicked", 'P'},
                                                     {"SellCarSpinRewarded", 'P'},     {"KeepButtonClicked", 'P'},
                                                     {"KeepAnywayButtonClicked", 'P'}, {"main_menu_loaded", 'M'}};
    std::string course;
    for (const std::string& event : events) {
        const auto letter = letters.find(event.substr(0, event.find(':')));
        if (letter != letters.end()) course += letter->second;
    }
    return course;
}

using EnduranceMonkey = Testing::SplitEnduranceScenario;

TEST_P(EnduranceMonkey, ALevelCanBePlayedAfterRandomTouches) {
    for (int seed = 0; seed < ShortOrLong(kShares, 20); ++seed) {
        if (!IsMine(seed)) continue;
        Case(fmt::format("seed {}", seed), [&] {
            Reinstall();
            options = {"--seed", std::to_string(seed)};
            // A region that asks for consent shows the consent form and the privacy button.
            if (seed % 4 == 2) options.insert(options.end(), {"--locale", "de_DE"});
            Json remote = seed % 3 == 1 ? AllFeatures() : Json::object();
            // The walk-around offered rather than forced, and the showroom's free areas that a button unlocks.
            if (seed % 4 == 3) {
                remote.update(
                    {{"FORCE_SHOWROOM_AFTER_KEEPING", false}, {"FURNITURE_RV_ON", false}, {"SEGWAY_RV_ON", false}});
            }
            if (!remote.empty()) OverrideRemoteValues(remote.dump());
            if (seed % 5 == 2) UseRemoteValues();
            if (seed % 2 == 1) SeedMidGame(3 + 2 * seed);
            // A full showroom, where only an unlocked podium keeps a car, and the missions' special reward due.
            if (seed % 4 == 1) {
                FillShowroom();
                Do("set MissionCompleteAmount 5");
            }
            // A free reward that waits to be claimed.
            if (seed % 4 == 3) Do("set CurrentNotClaimed 1");

            constexpr int kBouts = 6;
            std::map<std::string, int> pressed;
            std::set<std::string> missed;
            for (int bout = 0; bout < kBouts; ++bout) {
                const Json touches = Json::parse(Answer(fmt::format("monkey {}", ShortOrLong(240, 3600) / kBouts)));
                for (const auto& [name, count] : touches["pressed"].items()) pressed[name] += count.get<int>();
                for (const std::string name : touches["missed"]) missed.insert(name);
                for (const char* command : {"pause", "wait 30", "resume"}) Do(command);
                EXPECT_GE(Saved<float>("GlobalMoney"), 0);
                EXPECT_GE(Saved<int>("AdTicket").value_or(0), 0);
                // Wherever it has left off, there is a way on.
                Do(bout + 1 < kBouts ? "play 0" : "play 1");
            }
            EXPECT_THAT(Course(Events()), testing::MatchesRegex("M+(RPM+)+"));
            for (const auto& [name, count] : pressed) missed.erase(name);
            fmt::print("pressed: {}\nnever pressed: {}\n", pressed, missed);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(, EnduranceMonkey, EnduranceMonkey::Shares());

class EnduranceKills : public Testing::SplitEnduranceScenario {
protected:
    /// The journal's entries that were in force at that time or later, and at least its last two.
    std::vector<Json> JournalSince(double seconds) const {
        std::vector<std::string> lines = Engine::Split(Engine::Files::Read(journal), '\n');
        // What follows the last line break is empty, or was cut short by the kill.
        lines.pop_back();
        std::vector<Json> entries;
        for (; !lines.empty() && (entries.size() < 2 || entries.back()["seconds"] > seconds); lines.pop_back()) {
            entries.push_back(Json::parse(lines.back()));
        }
        return entries;
    }

    bool WasHeldSince(double seconds, const char* member, const Json& value) const {
        return std::ranges::any_of(JournalSince(seconds), [&](const Json& entry) { return entry[member] == value; });
    }

    std::string SavedDioramas() const {
        const auto file = dataDirectory.Path() / "game_data.json";
        if (!exists(file)) return "";
        const Json table = Json::parse(Engine::Files::Read(file)).at("stringData");
        for (std::size_t i = 0; i < table["keys"].size(); ++i) {
            if (table["keys"][i] == "DioramaSave") return table["values"][i];
        }
        return "";
    }

    /// What a start must leave as it found it.
    static Json Progress(Json store) {
        Json progress;
        for (const char* key : {"GlobalMoney", "NetWorth", "AdTicket", "CarList", "CurrentLevel", "LoopingLevels"}) {
            progress[key] = store[key];
        }
        return progress;
    }

    Testing::TemporaryDirectory journalDirectory;
    const std::string journal = journalDirectory.Path() / "journal";
};

TEST_P(EnduranceKills, ARestartHasAllButTheLastFrame) {
    Engine::RandomSource chance(GetParam());
    SeedMidGame(3 * GetParam());
    Do("wait 1");
    Quit();
    for (int kill = 0; kill < ShortOrLong(12, 200) / kShares; ++kill) {
        // One in eight falls in the start-up.
        const float seconds = chance.Range(0.0f, chance.Value() < 0.125f ? 0.5f : 80.0f);
        const char* activity = std::array{"play 99 keep", "play 99 sell", "monkey 9999"}[chance.Range(0, 3)];
        SCOPED_TRACE(fmt::format("kill {}, {} s into {}", kill, seconds, activity));
        options = {"--seed", std::to_string(kill), "--now",
                   fmt::format("2026-01-{:02}T{:02}:00:00Z", 2 + kill / 8, kill % 8)};
        Do("journal " + journal);
        Do(fmt::format("kill {} {}", seconds, chance.Range(0.0f, 2.0f)));
        DoUntilKilled(activity);

        options.back().replace(14, 2, "05");
        const Json found = WholeStore();
        ASSERT_TRUE(WasHeldSince(HUGE_VAL, "store", found)) << found;
        EXPECT_TRUE(WasHeldSince(seconds - 10.1, "dioramas", SavedDioramas())) << SavedDioramas();
        Do("until levelText");
        EXPECT_EQ(Progress(WholeStore()), Progress(found));
        EXPECT_EQ(Text("levelText"), fmt::format("LEVEL {}", found.at("LoopingLevels").get<int>() + 1));
        Kill();
    }
    Do("play 1");
}

INSTANTIATE_TEST_SUITE_P(, EnduranceKills, EnduranceKills::Shares());

}  // namespace
