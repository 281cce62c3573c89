/*
 * Turns the raw configuration into settings that a race can run with, and works out rewards from
 * them. `From` copies the configuration, puts the default in place of each value that fails its
 * check, and only then splits the texts into the lists that the race reads. The paces are settled
 * before the names, because they decide how many names are needed.
 */
#include "game/meta/time_race/time_race_settings.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/text/numbers.hpp"
#include "engine/text/strings.hpp"

namespace Game {
namespace {

/// The race's length in seconds must fit an int.
constexpr int kMostMinutes = std::numeric_limits<int>::max() / 60;

/// Empty unless every entry is an integer.
std::vector<int> Integers(const std::string& text) { return ParseNumberList<int>(text).value_or(std::vector<int>()); }

std::vector<std::string> Names(const std::string& text) {
    std::vector<std::string> names;
    // Blank pieces are dropped and spaces trimmed, so "Mila,, Jonas" gives two names.
    for (const std::string& piece : Split(text, ',')) {
        if (!Trim(piece).empty()) names.emplace_back(Trim(piece));
    }
    return names;
}

}  // namespace

TimeRaceSettings TimeRaceSettings::From(const TimeRaceConfig& config, int mostBots) {
    TimeRaceSettings settings{config, {}, {}, {}};
    // Takes a pointer to a member, so one check serves numbers and texts alike. The default comes
    // from a fresh `TimeRaceConfig` and is not checked in turn.
    const auto require = [&settings](auto field, const char* key, const auto& isValid) {
        if (isValid(settings.*field)) return;
        Log::Error("The time race can't use {} \"{}\"; the default is.", key,
                   Log::Outside(fmt::format("{}", settings.*field)));
        settings.*field = TimeRaceConfig().*field;
    };
    using Config = TimeRaceConfig;
    require(&Config::totalLevels, "TIMERACE_TOTALLEVELS", [](int levels) { return levels > 0; });
    require(&Config::totalMinutes, "TIMERACE_TOTALMINUTES",
            [](int minutes) { return minutes > 0 && minutes <= kMostMinutes; });
    require(&Config::levelsInterval, "TIMERACE_LEVELS_INTERVAL", [](int levels) { return levels >= 0; });
    require(&Config::rewardClaimMultiplier, "TIMERACE_REWARD_CLAIM_MULTIPLIER", [](int factor) { return factor > 0; });
    require(&Config::rewardMultiplierPerIteration, "TIMERACE_RACE_REWARD_MULTIPLIER",
            [](float share) { return std::isfinite(share) && share >= 0; });
    require(&Config::rewards, "TIMERACE_REWARDS", [](const std::string& text) {
        const std::vector<int> rewards = Integers(text);
        // A single bad entry, as in "100,x,25", empties the whole list. Emptiness is tested first,
        // since an empty range has no minimum.
        return !rewards.empty() && std::ranges::min(rewards) >= 0;
    });

    // Names give way first, so the paces need only suit the longer of the two lists.
    const auto mostNames = std::max(Names(config.opponentNames).size(), Names(Config().opponentNames).size());
    require(&Config::opponentsMinutesPerLevel, "TIMERACE_BOT_TIMES", [&](const std::string& text) {
        const auto bots = Integers(text).size();
        return bots > 0 && bots <= std::min<std::size_t>(mostBots, mostNames);
    });
    settings.botPaces = Integers(settings.opponentsMinutesPerLevel);
    // With 2 names for 5 paces, the paces stand if there are sprites enough, and the 8 default
    // names replace the 2.
    require(&Config::opponentNames, "TIMERACE_OPPONENTNAMES",
            [&](const std::string& text) { return Names(text).size() >= settings.botPaces.size(); });

    settings.botNames = Names(settings.opponentNames);
    settings.placeRewards = Integers(settings.rewards);
    return settings;
}

int TimeRaceSettings::Reward(int place, int racesCompleted) const {
    // Places beyond the list earn nothing: with three rewards, place 3 gets 0.
    if (place >= std::ssize(placeRewards)) return 0;
    const auto base = static_cast<float>(placeRewards[place]);
    // A base of 100 with a share of 0.2 after 3 races pays 100 + 0.2 * 100 * 3 = 160.
    return ToInt(base + rewardMultiplierPerIteration * base * static_cast<float>(racesCompleted));
}

}  // namespace Game
