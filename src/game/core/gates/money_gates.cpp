/*
 * Reads the operands from the level's text and puts them on the gates through `Show`, which also
 * sets colour and label. The text must be set first, because `Operand::Parse` throws on what it
 * can't read.
 */
#include "game/core/gates/money_gates.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/core/gates/obstacles.hpp"

namespace Game {

void MoneyGate::ShuffleGates() {
    const bool firstOnLeft = Random::Range(0, 2) == 0;
    amount1 = Operand::Parse(amountString1);
    amount2 = Operand::Parse(amountString2);
    Show(firstOnLeft ? amount1 : amount2, *leftGate, *moneyTextLeft);
    Show(firstOnLeft ? amount2 : amount1, *rightGate, *moneyTextRight);
    // Concealing comes last, because `Show` would write the real colour and text over the wild
    // card.
    if (forceWildCard) SetAsWildCard();
}

void MoneyGate::SetAsWildCard() {
    Conceal(*leftGate, *moneyTextLeft);
    Conceal(*rightGate, *moneyTextRight);
}

void MovingGate::InitializeGate() {
    amount = Operand::Parse(AmountString);
    Show(amount, *movingGate, *moneyText);
}

void MovingGate::OnStart() {
    if (allowMovement) SlideBetween(*movingPart, target01->Position(), target02->Position());
}

}  // namespace Game
