/*
 * Draws, ranks and stores the participants of a race. They are saved in ranked order under keys
 * numbered by place, and loading reads on until a name is missing, so the ranking outlasts a
 * restart. No key marks the local player, who is found again by name and a pace of 0;
 * `CreatePlayers` keeps that pair unique.
 */
#include "game/meta/time_race/time_race_players.hpp"

#include <limits>
#include <numeric>

#include "engine/storage/key_value_store.hpp"
#include "game/core/hub/saved_values.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

using namespace Tavrin::ArrayExtensionMethods;

// The field "Name" at place 0 gives "TimeRace_PlayerName_0".
std::string Key(std::string_view field, std::size_t place) { return fmt::format("TimeRace_Player{}_{}", field, place); }

}  // namespace

TimeRacePlayers CreatePlayers(std::vector<std::string> botNames, std::vector<int> botPaces,
                              const std::string& playerName, const std::vector<Sprite>& sprites) {
    // Names and paces are shuffled apart, so any name can get any pace. With 8 names and 4 paces,
    // the first 4 shuffled names take part.
    Shuffle(botNames);
    Shuffle(botPaces);
    std::vector<int> pictures(sprites.size());
    std::iota(pictures.begin(), pictures.end(), 0);
    Shuffle(pictures);

    TimeRacePlayers players;
    const auto add = [&](const std::string& name, int pace, int picture, bool local) {
        players.push_back(
            std::make_shared<TimeRacePlayer>(TimeRacePlayer{name, pace, 0, picture, sprites[picture], local}));
    };
    for (std::size_t i = 0; i < botPaces.size(); ++i) {
        // In the save only name and pace mark the player, so an idle namesake takes another idle pace.
        const bool looksLikePlayer = botNames.at(i) == playerName && botPaces[i] == 0;
        // A pace of -1 is as idle as 0, since bots are credited only for paces above 0.
        add(botNames[i], looksLikePlayer ? -1 : botPaces[i], pictures.at(i), false);
    }
    // Bots take pictures from the front and the player the last one: of 6 pictures, 4 bots leave
    // the player one of their own. There must be at least one sprite.
    add(playerName, 0, pictures.back(), true);
    return players;
}

void SavePlayers(const TimeRacePlayers& players) {
    for (std::size_t place = 0; place < players.size(); ++place) {
        Store().SetString(Key("Name", place), players[place]->Name);
        Store().SetInt(Key("SpriteIndex", place), players[place]->SpriteIndex);
        Store().SetInt(Key("MinutesPerLevel", place), players[place]->MinutesPerLevel);
        Store().SetInt(Key("LevelsCompleted", place), players[place]->LevelsCompleted);
    }
    // Ends the list, in case an earlier race had more participants.
    Store().Delete(Key("Name", players.size()));
}

std::optional<TimeRacePlayers> LoadPlayers(const std::string& playerName, const std::vector<Sprite>& sprites) {
    using Limits = std::numeric_limits<int>;
    TimeRacePlayers players;
    bool foundLocalPlayer = false;
    // Allows one entry more than there are sprites: a bot for each, and the local player.
    for (std::size_t place = 0; place <= sprites.size() && Store().HasKey(Key("Name", place)); ++place) {
        TimeRacePlayer& player = *players.emplace_back(std::make_shared<TimeRacePlayer>());
        player.Name = Saved::Text(Key("Name", place), "Player Name");
        // Idle paces may be negative, so the full range is accepted.
        player.MinutesPerLevel = Saved::Int(Key("MinutesPerLevel", place), 0, Limits::min(), Limits::max());
        player.LevelsCompleted = Saved::Int(Key("LevelsCompleted", place));
        // The index has to fit the present sprites, because the next line uses it unchecked.
        player.SpriteIndex = Saved::Int(Key("SpriteIndex", place), 0, 0, static_cast<int>(sprites.size()) - 1);
        player.Sprite = sprites[player.SpriteIndex];
        // Only the first match counts, so a list never has two local players.
        player.IsLocalPlayer = !foundLocalPlayer && player.Name == playerName && player.MinutesPerLevel == 0;
        foundLocalPlayer |= player.IsLocalPlayer;
    }
    return foundLocalPlayer ? std::optional(players) : std::nullopt;
}

void OrderPlayersByRank(TimeRacePlayers& players) {
    // Stable, so a participant who reaches 5 levels stays behind those who already had 5.
    std::ranges::stable_sort(players, std::greater(), &TimeRacePlayer::LevelsCompleted);
}

int PlaceOfLocalPlayer(const TimeRacePlayers& players) { return FirstIndex(players, &TimeRacePlayer::IsLocalPlayer); }

}  // namespace Game
