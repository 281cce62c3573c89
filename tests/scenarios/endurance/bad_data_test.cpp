/*
 * Spoils the game's remote values, saved keys and save files in many ways, and checks that it can
 * still be played. A Damage turns a healthy value into a bad one, and ForEachDamage applies each
 * to a set of named values and hands the result to the test as a case. The test then resets the
 * data directory, puts the spoilt values in place and calls ExpectPlayable. Cases are dealt out by
 * number among the shares, so all shares have to count them alike.
 */
#include <climits>
#include <regex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.hpp"
#include "scenarios/endurance/endurance_scenario.hpp"
#include "support/matchers.hpp"

namespace {

using Json = nlohmann::json;
using namespace Testing::Matchers;
using Testing::IsLongRun;
using Testing::ShortOrLong;
namespace Files = Engine::Files;
namespace fs = std::filesystem;

/// One way to spoil a value of any type.
struct Damage {
    const char* name;
    std::function<Json(const Json& healthy)> apply;
};

/// Every number becomes this one, also inside a text such as "4_2_3" or a JSON document.
Damage Numbers(const char* name, int integer, double real) {
    return {name, [=](const Json& healthy) -> Json {
                // A boolean follows the sign of the integer: false for 0 and -1, true for 1 and
                // the largest.
                if (healthy.is_boolean()) return integer > 0;
                if (healthy.is_number()) return healthy.is_number_float() ? Json(real) : Json(integer);
                // An underscore is a word character, so \b finds no edge beside it, and the last
                // two alternatives are there for that. In "4_2_3" the second takes the 4 and the
                // 2, the third takes the 3, and zero makes it "0_0_0".
                static const std::regex number(R"(-?\b\d+(\.\d+)?\b|\d+(?=_)|\d+$)");
                // What is neither a boolean nor a number must be text, as get throws on null,
                // arrays and objects. HealthyRemoteValues turns structured values into text for
                // this reason.
                return std::regex_replace(healthy.get<std::string>(), number, std::to_string(integer));
            }};
}

/// Only texts are spoilt.
Damage Texts(const char* name, std::string (*spoil)(const std::string&)) {
    // A value that is not text passes through unchanged. The parameter is a plain function
    // pointer, so the lambdas given for it can't capture anything.
    return {name, [=](const Json& healthy) { return healthy.is_string() ? Json(spoil(healthy)) : healthy; }};
}

const std::vector<Damage>& Damages() {
    // The order matters: the short form runs just the first four, so a kind of damage that is to
    // be tried in every run belongs among them.
    static const std::vector<Damage> damages{
        Numbers("zero", 0, 0),
        Numbers("negative", -1, -1),
        Numbers("the largest", INT_MAX, 3e38),
        {"the wrong type", [](const Json& healthy) { return healthy.is_string() ? Json(7) : Json("seven"); }},
        Numbers("the least", INT_MIN, -3e38),
        Numbers("nearly the largest", INT_MAX - 1, 1e18),
        Numbers("large", 100'000, 1e5),
        Numbers("one", 1, 1e-30),
        Texts("empty", [](const std::string&) { return std::string(); }),
        Texts("cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }),
        Texts("malformed", [](const std::string&) { return std::string("{0}%s|_,;\xc3\xa9<color=[[\"\\"); }),
        Texts("of another shape",
              [](const std::string& text) {
                  // A JSON object becomes an array, and any other text becomes an object, so
                  // either way the top level changes its type.
                  return std::string(text.starts_with('{') ? "[null, 1, {}]" : R"({"dioramas": [null, {}]})");
              }),
    };
    return damages;
}

class BadDataScenario : public Testing::SplitEnduranceScenario {
protected:
    BadDataScenario() { expectErrors = true; }

    /// Runs `check` on spoilt values of `healthy`: all of them at once, and in the long form also a few at a time,
    /// since one bad value can switch off the feature that would have read another.
    void ForEachDamage(const Json& healthy, const std::function<void(const Json& spoilt)>& check) {
        constexpr int kGroups = 5;
        int caseNumber = 0;
        // The short form has four kinds with one group each, which is one case for each share. The
        // long form has 12 kinds with 6 groups each, so 72 cases, 18 to a share.
        for (const Damage& damage : std::span(Damages()).first(ShortOrLong(kShares, std::ssize(Damages())))) {
            for (int group = 0; group <= ShortOrLong(0, kGroups); ++group) {
                // The number goes up for cases of other shares too. Otherwise the shares would
                // number them differently, and some cases would run twice or not at all.
                if (!IsMine(caseNumber++)) continue;
                Json spoilt = Json::object();
                int place = 0;
                for (const auto& [key, value] : healthy.items()) {
                    // Group 0 spoils everything. Groups 1 to 5 take every fifth value, group 1 the
                    // 5th and 10th, group 2 the 1st and 6th, so that together they spoil each
                    // value once.
                    if (group == 0 || ++place % kGroups == group - 1) spoilt[key] = damage.apply(value);
                }
                // The number has already been raised, so case 0 runs with seed 1. The seed stays
                // the same from run to run, which lets a failure be repeated.
                options = {"--seed", std::to_string(caseNumber)};
                Case(fmt::format("{}, group {}", damage.name, group), [&] { check(spoilt); });
            }
        }
    }
};

/// A sound value for each variable that the catalogue declares.
Json HealthyRemoteValues() {
    const Json parts = Json::parse(R"([{"name": "a", "itemIndex": 0, "purchaseType": "Money", "cost": 50},
                                       {"name": "b", "itemIndex": 1, "purchaseType": "Reward", "cost": 2}])");
    Json samples = Json::parse(Files::ReadAsset("streaming/Varix/default-response-data.json")).at("Config");
    samples["RIMS_CONFIG"] = samples["SPOILERS_CONFIG"] = samples["WINDOWS_CONFIG"] = parts;
    samples["SHOP_FREE_REWARDS"] =
        Json::parse(R"([{"rewardType": "Money", "amount": 5}, {"rewardType": "SkipIt", "amount": 1},
                                                   {"rewardType": "Money", "amount": 5}, {"rewardType": "SkipIt", "amount": 1}])");

    // Links are resolved before the parent is taken, so that src is looked for beside the real
    // asset folder.
    const fs::path root = fs::canonical(Files::AssetDirectory()).parent_path();
    const std::string catalogue = Files::Read(root / "src/game/core/remote_variables/dvr.hpp");
    // Matches a declaration with or without a body. From "static int SOME_KEY() { return
    // Get(__func__, 3); }" it takes SOME_KEY and 3, while one that ends in a semicolon leaves the
    // second group unmatched.
    const std::regex declaration(R"(static \S+ ([A-Z0-9_]+)\(\)(?:;|\s*\{\s*return \w+\(__func__, (.*)\);))");
    Json values;
    for (std::sregex_iterator match(catalogue.begin(), catalogue.end(), declaration), end; match != end; ++match) {
        const std::string key = (*match)[1];
        // A sample goes before the default in the code. The default is parsed even where there is
        // a sample, so each one matched has to be valid JSON, or parse throws.
        const Json value = samples.value(key, (*match)[2].matched ? Json::parse((*match)[2].str()) : Json("1,2"));
        values[key] = value.is_structured() ? Json(value.dump()) : value;
    }
    return values;
}

using EnduranceRemoteValues = BadDataScenario;

TEST_P(EnduranceRemoteValues, TheGameIsPlayableWhateverAServerSends) {
    const Json healthy = HealthyRemoteValues();
    // Guards against a pattern that no longer fits the catalogue: with few or no values found, the
    // cases would pass without testing much.
    ASSERT_GT(healthy.size(), 100u);
    ForEachDamage(healthy, [&](const Json& spoilt) {
        Json values = AllFeatures();
        // The spoilt values go in last, so they win over a feature switch of the same name.
        values.update(spoilt);
        // This has to come before the seeding, since it empties the data directory and would take
        // the new save with it.
        Reinstall();
        OverrideRemoteValues(values.dump());
        // The first level ends in a bonus offer, with every feature unlocked.
        SeedMidGame(9);
        ExpectPlayable();
    });
}

INSTANTIATE_TEST_SUITE_P(, EnduranceRemoteValues, EnduranceRemoteValues::Shares());

using EnduranceRemoteNumbers = BadDataScenario;

TEST_P(EnduranceRemoteNumbers, OneThatMakesNoSenseIsLoggedAndTheGameGoesOn) {
    // Each number that the game checks, at values that it can make nothing of.
    const std::pair<const char*, std::vector<int>> numbers[] = {
        // A longer wait is cut to a minute: the player can sit that out, but `play` calls itself stuck after one.
        {"BONUS_LEVEL_SKIPBUTTON", {-1}},
        {"CAR_VALUE_MULTIPLIER", {0, INT_MIN}},
        {"DIORAMA_START_LEVEL", {0, -3, INT_MAX}},
        {"ENABLE_MUSIC_LIST", {-1, 1000}},
        {"ENABLE_NEW_BACKGROUNDS", {-1, 1000}},
        {"IS_META_WALKING_INT", {-1, INT_MIN}},
        {"KEEP_BUTTON_SIZE", {101, INT_MAX}},
        {"LEVEL_SET_VARIANT", {-1, 2, INT_MAX}},
        {"RUNNER_CAMERA_ZOOM", {-100, INT_MAX}},
        {"SHOP_FREE_REWARDS_TIMER", {0, -1, INT_MAX}},
        {"SHOWROOM_WALK_SPEED_INCREASE", {301, INT_MAX}},
        {"TA_CAMERA_ZOOM", {-90, INT_MIN}},
        {"TIMERACE_START_FORESHADOW", {0, -1, INT_MAX}},
    };
    int caseNumber = 0;
    for (const auto& [key, values] : numbers) {
        for (const int value : values) {
            if (!IsMine(caseNumber++)) continue;
            Case(fmt::format("{} {}", key, value), [&] {
                // The log is read from here on, so that a message from an earlier case can't
                // satisfy the check.
                const std::size_t logStart = LogText().size();
                Reinstall();
                OverrideRemoteValues(Json{{key, value}}.dump());
                SeedMidGame(9);
                // So that the bonus offer asks for a video, and shows its way out after a delay.
                Do("set FirstTimeBonusLevelOffered 1");
                Do("set AdTicket 0");
                ExpectPlayable();
                // The comma after the value makes the whole number count. ExpectPlayable has ended
                // the game by now, so its messages are in the log.
                EXPECT_THAT(LogText().substr(logStart), HasSubstr(fmt::format("error: {} is {},", key, value)));
            });
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EnduranceRemoteNumbers, EnduranceRemoteNumbers::Shares());

// Plays once for each test, keeps a copy of the resulting save outside the data directory, and
// lets each case start from that copy.
class EnduranceSaves : public BadDataScenario {
protected:
    /// Plays, so that the save has whatever the game writes today.
    void SetUp() override {
        OverrideRemoteValues("{}");
        SeedMidGame(7);
        Do(fmt::format("play {}", ShortOrLong(2, 4)));
        if (IsLongRun()) Do("monkey 900");
        // The game has to be closed before the copy, or files could change while they are being
        // copied.
        Quit();
        fs::copy(dataDirectory.Path(), healthySave.Path(), fs::copy_options::recursive);
    }

    void RestoreSave() {
        // The directory has to be empty first, because without an overwrite option the copy throws
        // on a file that is already there.
        Reinstall();
        fs::copy(healthySave.Path(), dataDirectory.Path(), fs::copy_options::recursive);
    }

    Testing::TemporaryDirectory healthySave;
};

TEST_P(EnduranceSaves, TheGameIsPlayableWithDamagedKeys) {
    ForEachDamage(WholeStore(), [&](const Json& spoilt) {
        RestoreSave();
        // The value is written as JSON, so a text keeps its quotes and escapes within the command.
        for (const auto& [key, value] : spoilt.items()) Do(fmt::format("set {} {}", key, value.dump()));
        ExpectPlayable();
    });
}

TEST_P(EnduranceSaves, TheGameIsPlayableWithDamagedFiles) {
    Json files;
    for (const auto& entry : fs::recursive_directory_iterator(healthySave.Path())) {
        if (entry.is_regular_file()) files[fs::relative(entry, healthySave.Path())] = Files::Read(entry);
    }
    ForEachDamage(files, [&](const Json& spoilt) {
        RestoreSave();
        bool folderInPlace = false;
        for (const auto& [name, contents] : spoilt.items()) {
            const fs::path file = dataDirectory.Path() / name;
            // All the contents are text, so only "the wrong type" gives something else, the number
            // 7, which here means a folder in the file's place.
            if (contents.is_string()) {
                Files::Replace(file, contents.get<std::string>());
            } else if (name != "lock") {
                // A file of the wrong type is a directory.
                fs::remove(file);
                fs::create_directory(file);
                folderInPlace = true;
            }
        }
        // A group may hold nothing but the lock, which is left as it was, and then the game has to
        // start as usual.
        if (!folderInPlace) return ExpectPlayable();
        // Which the game refuses to start on, in one line, rather than take it for a file that was lost.
        const Testing::TemporaryDirectory scratch;
        const auto log = scratch.Path() / "log";
        const std::vector<std::string> line{Files::ProgramDirectory() / "playtest", "--data-dir", dataDirectory.Path()};
        // The program is run directly because it is meant to exit at once with code 2, before any
        // command could be sent to it. Its output goes to a separate folder, so the data directory
        // holds just the damaged save.
        EXPECT_EQ(Testing::ChildProcess(line, log).Finish(), 2);
        EXPECT_THAT(Files::Read(log), HasSubstr("it is a folder, not a file"));
    });
}

INSTANTIATE_TEST_SUITE_P(, EnduranceSaves, EnduranceSaves::Shares());

using DamagedCar = Testing::Scenario;

TEST_F(DamagedCar, OneWithPartsThatDoNotExistCanBeViewed) {
    Do(R"(set CarList "Aww=|3;1;99;99;99")");
    // No check follows the steps: reaching the sell button at the end is the proof that the car
    // could be shown.
    for (const char* command : {"set LoopingLevels 1", "set TutorialCompleted 1", "play 0", "tap showroomButton",
                                "walk Podium 0", "tap viewCarButton", "until sellShowroomCarButton"}) {
        Do(command);
    }
}

}  // namespace
