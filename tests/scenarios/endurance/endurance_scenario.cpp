/*
 * Holds the steps that the endurance checks share: seeding a save, emptying the data directory,
 * running a named case and judging whether the game is still playable. Case wraps a body that
 * usually resets the data, seeds it and ends in ExpectPlayable, and it leaves the game closed for
 * the next one.
 */
#include "scenarios/endurance/endurance_scenario.hpp"

#include <cstdlib>
#include <iostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/text/strings.hpp"

namespace Testing {

using Json = nlohmann::json;

bool IsLongRun() {
    const char* form = std::getenv("SHOWROOM_ENDURANCE");
    // An unset variable gives null, which must not reach the string_view. Any text other than
    // "long" means the short form.
    return form && std::string_view(form) == "long";
}

void EnduranceScenario::SeedMidGame(int level) {
    const Json save{{"CurrentLevel", level},  {"LoopingLevels", level},
                    {"MoneyGivenAtStart", 1}, {"GlobalMoney", 20000.0 * level},
                    {"NetWorth", 48500.0},    {"AdTicket", 3},
                    {"ChestKeyCount", 2},     {"CarList", "AwwM|3;1;-1;-1;-15;2;-1;-1;-1"}};
    for (const auto& [key, value] : save.items()) Do(fmt::format("set {} {}", key, value.dump()));
}

Json EnduranceScenario::AllFeatures() {
    Json features;
    for (const char* key : {"CHESTROOM_AUTOWIN", "ENABLE_EOL_COLLECTING", "ENABLE_HIGH_VALUE_ADS_INTERSTITIAL",
                            "ENABLE_NEW_FTUE", "ENABLE_NEW_REWARD_MULTIPLIER", "IS_TIMER_RVBASED_ENABLED"}) {
        features[key] = true;
    }
    for (const char* offer : {"EOLREWARDSMULTIPLIER", "RESELLUPGRADE", "VALUEUPGRADE"}) {
        features[fmt::format("RV_{}_HOT_FIRSTTHRESHOLD", offer)] = 1;
        features[fmt::format("RV_{}_HOT_FREQUENCY", offer)] = 2;
    }
    return features;
}

Json EnduranceScenario::WholeStore() { return Json::parse(Answer("store")).at("values"); }

void EnduranceScenario::Reinstall() {
    // The process has to be gone before its files are, or it could write some of them again. The
    // directory itself stays.
    Kill();
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path())) remove_all(entry.path());
}

void EnduranceScenario::Case(const std::string& name, const std::function<void()>& body) {
    SCOPED_TRACE(name);
    // Should the game hang, this is all that tells where.
    std::cout << name << std::endl;
    try {
        body();
        // Quitting inside the try makes an exit that throws a failure of this case.
        Quit();
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        // A game in an unknown state is killed, so that the next case does not inherit it.
        Kill();
    }
}

void EnduranceScenario::ExpectPlayable() {
    const std::size_t logStart = LogText().size();
    Do("play 1 keep");
    Do(fmt::format("monkey {}", ShortOrLong(15, 40)));
    Do("play 1 sell");
    // The count has to be asked for before the game is closed.
    EXPECT_LT(Do("stats").Get<int>("errors"), 300);
    // Closing the game first lets the lines that it writes on its way out be checked too.
    Quit();
    for (const std::string& line : Engine::Split(LogText().substr(logStart), '\n')) {
        if (line.starts_with("error: Exception")) FAIL() << line;
    }
}

}  // namespace Testing
