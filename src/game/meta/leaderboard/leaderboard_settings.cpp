/*
 * Looks up flags and the look of positions for the cells, which reach the settings through
 * Instance.
 */
#include "game/meta/leaderboard/leaderboard_settings.hpp"

#include "sdk/services/utility/collections.hpp"

namespace Game {

void LeaderboardSettings::Initialize() {
    Instance = this;
    // The generator has to be set by now.
    generator->Initialize();
}

const LeaderboardSettings::Flag& LeaderboardSettings::GetRandomFlag() const {
    return Tavrin::ArrayExtensionMethods::GetRandom(flags);
}

const Sprite* LeaderboardSettings::GetFlag(std::string_view name) const {
    const auto found = std::ranges::find(flags, name, &Flag::name);
    return found == flags.end() ? nullptr : &found->sprite;
}

RankingSettings LeaderboardSettings::LookOf(int position) const {
    const auto found = std::ranges::find(rankingSettings, position, &RankingSettings::rank);
    // A position without an entry gets the default colour and no extra elements; among duplicates
    // the first counts.
    return found == rankingSettings.end() ? RankingSettings{position, defaultRankingColor, {}} : *found;
}

}  // namespace Game
