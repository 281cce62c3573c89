#pragma once

#include <string>
#include <vector>

#include "game/core/levels/level_economy.hpp"

namespace Game {

class LevelEndController;
class MoneyGate;
class MovingGate;

/// The live level. At its first frame it fills its money gates from the level's economy row; at its end it works the
/// sell-or-keep camera.
class Level : public Component {
public:
    std::vector<Ref<SceneObject>>
        gateList;                       ///< In road order, each with a `MoneyGate` or a `MovingGate`. At least two.
    Ref<SceneObject> gateParentObject;  ///< The first gate's parent, which the finish hides.
    std::vector<float> multiplicationAmounts;
    std::vector<float> divisionAmounts;  ///< As factors, below 1.
    float slippage = 0;                  ///< Percent by which plain amounts stray.
    bool testLevel = false;              ///< Leaves the gates as the scene made them.
    bool backgroundAvailable = false;    ///< Takes the backdrop that the remote variables choose.

    Ref<LevelEndController> levelEndController;
    Ref<SceneObject> sellKeepCameraTransform;
    Vec3 campos{-31.77f, 17.75f, 209.7f};
    Vec3 eulerAngles{21, 40.23f, 0};

    void EnableSellKeepCamera();
    void DisableSellAndKeepCamera();
    /// Ends the orbit, and glides back to the resting pose.
    void ResetCameraToInitialPosition();

    /// Sets what the gates are filled from.
    void UseEconomy(const LevelEconomyItem& row, float multiplier);
    /// Spreads the row's middle value over the good sides of the gates.
    void InitializeGateValues();
    void PopulateDoubleGate(float levelValueLeft, int gateIndex, MoneyGate& gate);
    void PopulateSingleGate(float levelValueLeft, int gateIndex, MovingGate& gate);
    void InitWildCard();
    void PrepareForTease();
    float GetRandomMultiplicationValue() const;
    float GetRandomDivisionValue() const;
    /// To whole hundreds, towards zero.
    static float RoundValuesUp(float value);

    void OnStart() override;

private:
    int GateCount() const { return static_cast<int>(gateList.size()); }
    bool IsMiddle(int gateIndex) const { return gateIndex > 0 && gateIndex < GateCount() - 1; }
    bool DrawsFactor(int gateIndex) const;
    std::string DrawGoodText(float share, int gateIndex);
    std::string DrawOtherText(float share, int gateIndex) const;

    float averageLevelValue_ = 0;
    float teaserTargetAmount_ = 0;
    bool isTeaser_ = false;
    bool multiplicationEnabled_ = false;
    bool wildCardEnabled_ = false;
    float valueCollected_ = 0;  ///< Along the good sides of the gates filled so far.
};

}  // namespace Game
