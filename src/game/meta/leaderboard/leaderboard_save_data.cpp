/*
 * Keeps the rivals as JSON in the key-value store, and makes them up when no usable copy is there.
 * LoadOrGenerate tries FromJson first, then falls back on the settings' generator and stores the
 * result through ToJson. The player's entry is added by the caller afterwards.
 */
#include "game/meta/leaderboard/leaderboard_save_data.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/storage/data_node.hpp"
#include "engine/storage/key_value_store.hpp"
#include "game/meta/leaderboard/leaderboard_settings.hpp"

namespace Game {

bool LeaderboardRankingEntry::RanksAbove(const LeaderboardRankingEntry& a, const LeaderboardRankingEntry& b) {
    if (a.score != b.score) return a.score > b.score;
    // If the player and the rivals generated 5th and 9th all have 300, the order is player, 5th,
    // 9th.
    if (a.isPlayer != b.isPlayer) return a.isPlayer;
    return a.initialOrder < b.initialOrder;
}

LeaderboardSaveData LeaderboardSaveData::LoadOrGenerate(const LeaderboardSettings& settings) {
    if (Store().HasKey(settings.saveKey)) {
        try {
            LeaderboardSaveData saved = FromJson(Store().GetString(settings.saveKey));
            // A field of another size falls through to the generation below, as damaged data does
            // after the catch.
            if (std::ssize(saved.rankings) == settings.NumberOfOpponents()) return saved;
        } catch (const DataError& error) {
            Log::Error("The rivals are generated afresh: {}", error.what());
        }
    }
    LeaderboardSaveData field;
    for (int i = 0; i < settings.NumberOfOpponents(); ++i) {
        // The names come from the generator, so settings.Initialize has to have run.
        field.rankings.push_back(
            {i + 1, settings.GetOpponentName(i), settings.GetRandomFlag().name, settings.GetOpponentScore(i)});
    }
    Store().SetString(settings.saveKey, field.ToJson());
    return field;
}

LeaderboardSaveData LeaderboardSaveData::FromJson(std::string_view json) {
    return {DataNode::Parse(json, "the saved leaderboard")["rankings"].ReadRows([](const DataNode& row) {
        return LeaderboardRankingEntry{row.Get<int>("initialOrder"), row.Get<std::string>("name"),
                                       row.Get<std::string>("flag"), row.Get<int>("score")};
    })};
}

std::string LeaderboardSaveData::ToJson() const {
    auto rows = nlohmann::ordered_json::array();
    for (const LeaderboardRankingEntry& entry : rankings) {
        // Keeps the number of saved rows equal to the number of opponents, which loading checks.
        if (entry.isPlayer) continue;
        rows.push_back(
            {{"initialOrder", entry.initialOrder}, {"name", entry.name}, {"flag", entry.flag}, {"score", entry.score}});
    }
    return nlohmann::ordered_json{{"rankings", rows}}.dump(4);
}

}  // namespace Game
