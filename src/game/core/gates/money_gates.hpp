#pragma once

#include "game/core/gates/gate.hpp"

namespace Game {

/// Two gates side by side, of which the runner can pass one. The level writes both operands.
class MoneyGate : public GateDisplay {
public:
    Ref<Gate> leftGate, rightGate;
    Ref<Label> moneyTextLeft, moneyTextRight;
    bool forceWildCard = false;  ///< Hidden whatever the level says.

    std::string amountString1, amountString2;
    Operand amount1, amount2;  ///< As last read.

    void SetAmoutString1(std::string text) { amountString1 = std::move(text); }
    void SetAmoutString2(std::string text) { amountString2 = std::move(text); }
    /// Reads both operands and puts them on sides drawn at random.
    void ShuffleGates();
    void SetAsWildCard();
};

/// A gate on its own, which may slide across the road.
class MovingGate : public GateDisplay {
public:
    Ref<Gate> movingGate;
    Ref<Label> moneyText;
    bool allowMovement = true;
    Ref<SceneObject> movingPart, target01, target02;

    std::string AmountString;
    Operand amount;  ///< As last read.

    void SetAmountString(std::string text) { AmountString = std::move(text); }
    void InitializeGate();
    void SetAsWildCard() { Conceal(*movingGate, *moneyText); }

    void OnStart() override;
};

}  // namespace Game
