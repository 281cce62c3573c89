#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/data_node.hpp"
#include "game/core/levels/level_economy.hpp"
#include "scenes/prelude.hpp"

namespace Art {
struct Landscape;
}

/// The files of `assets/levels`, read and checked. `docs/adding-a-level.md` describes them. A mistake throws a
/// `DataError` that says where it is.
namespace Scenes {

/// One thing on the road.
struct PlannedPiece {
    enum class Kind {
        Pair,
        MysteryPair,
        Gate,
        Paint,
        CarCoating,
        WheelCoating,
        SlotMachine,
        Key,
        SpeedZone,
        Cone,
        Barrier,
        Spinner,
        Bump,
        Spikes,
    };

    Kind kind = Kind::Pair;
    int variant = 0;  ///< Which paint, coating or slot; a speed zone's length.
    float z = 0;      ///< From the start.
    float x = 0;      ///< From the centre line, to the right.
    std::optional<float> slidesTo{};

    bool IsPair() const { return kind == Kind::Pair || kind == Kind::MysteryPair; }
    bool IsMoneyGate() const { return IsPair() || kind == Kind::Gate; }
    bool IsObstacle() const { return kind >= Kind::Cone; }
};

struct LevelPlan {
    std::string name;
    const Landscape* landscape = nullptr;
    std::vector<PlannedPiece> pieces;  ///< In road order.
    float length = 0;                  ///< To the finish line.
};

/// The numbers that all levels share.
struct RunTuning {
    float movementSpeed = 0;
    float sideMovementSpeed = 0;
    float rotateSpeed = 0;
    float border = 0;       ///< How far from the centre line the runner may go.
    float runnerWidth = 0;  ///< Of what hits obstacles.
    float slippage = 0;
    std::vector<float> multiplicationAmounts, divisionAmounts;
};

std::vector<LevelPlan> ReadLevelPlans(const DataNode& levels);
std::vector<LevelEconomyItem> ReadEconomy(const DataNode& rows);

// Each is read on first use.
const std::vector<LevelPlan>& RegularLevels();
const std::vector<LevelPlan>& BonusLevels();
const RunTuning& Tuning();

}  // namespace Scenes
