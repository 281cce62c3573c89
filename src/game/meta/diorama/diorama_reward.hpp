#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/routine.hpp"
#include "engine/render/sprite.hpp"
#include "game/prelude.hpp"

namespace Game {

/// A kind of prize for a finished level: how it is shown, and how it is paid.
class DioramaReward {
public:
    enum class RewardLabelType { None, Amount, Name };
    using Formatter = std::function<std::string(float)>;

    virtual ~DioramaReward() = default;

    RewardLabelType labelType = RewardLabelType::Amount;

    virtual std::string RewardName() const = 0;
    virtual Sprite RewardIcon() const = 0;
    /// Empty for a plain number.
    virtual Formatter AmountFormatter() const = 0;
    virtual Routine Claim(float amount) = 0;
};

struct ChestReward {
    std::shared_ptr<DioramaReward> rewardData;
    float amount = 0;
};

/// Pays the game's money. Without the hub it pays nothing.
class DioramaRewardCurrency : public DioramaReward {
public:
    std::string rewardName;
    Sprite rewardIcon;

    std::string RewardName() const override { return rewardName; }
    Sprite RewardIcon() const override { return rewardIcon; }
    Formatter AmountFormatter() const override;
    Routine Claim(float amount) override;
};

}  // namespace Game
