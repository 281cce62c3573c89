/*
 * Supplies names and scores for generated opponents. The names come from a list file that is
 * checked as it is read; the scores come from a curve file, read by `Load`, which
 * `GetOpponentScore` then samples by index.
 */
#include "game/meta/leaderboard/leaderboard_generator.hpp"

#include "engine/core/runtime.hpp"
#include "engine/storage/data_node.hpp"
#include "sdk/services/utility/collections.hpp"

namespace Game {
namespace {

struct NamesList {
    NamesList() {
        const DataNode list = DataNode::Load("resources/Texts/NamesList.json")["names"];
        names = list.AsList<std::string>();
        // Ensures that a random pick has something to pick from.
        if (names.empty()) list.Fail("there must be at least one name");
    }

    std::vector<std::string> names;
};

}  // namespace

std::vector<std::string> AINamesGenerator::Utils::GetRandomNames() {
    // A copy, so that the shuffle leaves the shared list as it is.
    std::vector<std::string> names = Service<NamesList>().names;
    return Tavrin::ArrayExtensionMethods::Shuffle(names);
}

std::string AINamesGenerator::Utils::GetRandomName() {
    return Tavrin::ArrayExtensionMethods::GetRandom(Service<NamesList>().names);
}

LeaderboardGeneratorCurve LeaderboardGeneratorCurve::Load(const std::string& assetPath) {
    const DataNode file = DataNode::Load(assetPath);
    LeaderboardGeneratorCurve generator;
    generator.numberOfOpponents = file.Get<int>("numberOfOpponents");
    generator.scoreRange = {file.Get<int>("weakestScore"), file.Get<int>("strongestScore")};
    generator.rankingScoresDistribution = Curve(file["rankingScoresDistribution"].ReadRows([](const DataNode& key) {
        return Curve::Key{key.Get<float>("strength"), key.Get<float>("share")};
    }));
    return generator;
}

// Index 0 has strength 1, and later ones have less. Of 100 opponents, index 25 has 0.75; if the
// curve gives 0.5 there, a range from 1000 to 5000 makes the score 3000. The clamp keeps the score
// in the range even where the curve overshoots. `numberOfOpponents` must not be 0.
int LeaderboardGeneratorCurve::GetOpponentScore(int index) const {
    const float strength = 1 - static_cast<float>(index) / static_cast<float>(numberOfOpponents);
    const float share = std::clamp(rankingScoresDistribution.Evaluate(strength), 0.0f, 1.0f);
    const Vec2 range(scoreRange);
    return RoundToInt(range.x + (range.y - range.x) * share);
}

}  // namespace Game
