#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The first names of the resource "Texts/NamesList".
namespace AINamesGenerator::Utils {
/// All of them, shuffled.
std::vector<std::string> GetRandomNames();
std::string GetRandomName();
}  // namespace AINamesGenerator::Utils

/// Makes up the leaderboard's rivals.
class ILeaderboardGenerator {
public:
    virtual ~ILeaderboardGenerator() = default;

    virtual int NumberOfOpponents() const = 0;
    virtual void Initialize() = 0;
    virtual std::string GetOpponentName(int index) const = 0;
    virtual int GetOpponentScore(int index) const = 0;
};

/// Spreads the rivals evenly in strength, from 1 for the first down towards 0, and reads their scores off a curve.
class LeaderboardGeneratorCurve : public ILeaderboardGenerator {
public:
    glm::ivec2 scoreRange{0, 10000};  ///< Of the weakest and the strongest rival there could be.
    int numberOfOpponents = 99;
    Curve rankingScoresDistribution = Curve::Linear();  ///< From strength to a share of the range.

    /// From a JSON file under `assets`.
    static LeaderboardGeneratorCurve Load(const std::string& assetPath);

    int NumberOfOpponents() const override { return numberOfOpponents; }
    void Initialize() override { names_ = AINamesGenerator::Utils::GetRandomNames(); }
    /// Names repeat when there are more rivals than names.
    std::string GetOpponentName(int index) const override { return names_[index % names_.size()]; }
    int GetOpponentScore(int index) const override;

private:
    std::vector<std::string> names_;
};

}  // namespace Game
