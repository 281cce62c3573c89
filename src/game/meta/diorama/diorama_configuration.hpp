#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/prelude.hpp"

namespace Game {

/// What the dioramas cost and pay, in the order in which they are built.
struct DioramaConfiguration {
    static constexpr int kMostCost = 10'000'000;
    static constexpr int kMostSteps = 1000;

    /// The lists have one element for each level.
    struct Entry {
        std::string dioramaName;
        std::vector<int> levelCosts;      ///< Build points.
        std::vector<int> levelSteps;      ///< How many sales it takes to earn them.
        std::vector<float> levelRewards;  ///< May be shorter, or empty.

        /// The points of a level's step, both counted from 0. All but the last are rounded up, so together they may
        /// come to a little more than the level costs.
        int StepCost(int level, int step) const;
        int TotalSteps() const;
        /// Whether it can pay for that many levels, with every number in range.
        bool Covers(int levelCount) const;
    };

    std::vector<Entry> dioramas;

    /// Keys match in any letter case. Throws a `DataError` for anything but such a JSON object.
    static DioramaConfiguration Parse(std::string_view json);
    /// Undoes one layer of backslash escapes, which a server may have left on the text.
    static std::string Unescape(std::string_view text);
};

}  // namespace Game
