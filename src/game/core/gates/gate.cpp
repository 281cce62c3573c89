/*
 * Turns the text a level gives a gate into an `Operand`, and puts that operand on a `Gate` with
 * its colour and label. `Gate::Value` reads back the fields that `Show` fills, so `Conceal`, which
 * touches only colour and label, leaves the value intact.
 */
#include "game/core/gates/gate.hpp"

#include <stdexcept>

#include "engine/render/world_sprite.hpp"
#include "engine/text/numbers.hpp"
#include "engine/ui/label.hpp"

namespace Game {

Operand Operand::Parse(std::string_view text) {
    const bool isFactor = text.starts_with('x') || text.starts_with('/');
    std::string digits(text.substr(isFactor ? 1 : 0));
    // Only a factor may use a decimal comma: "x1,5" is read as 1.5, while a comma in a plain
    // amount goes to the parser unchanged.
    if (isFactor) std::ranges::replace(digits, ',', '.');
    const std::optional<float> number = ParseNumber<float>(digits);
    if (!number || (isFactor && *number < 0)) {
        throw std::invalid_argument("a gate can't read \"" + std::string(text) + "\"");
    }
    return {isFactor, *number};
}

std::string GateDisplay::MoneyString(float amount) {
    const float size = std::abs(amount);
    const std::string prefix = amount > 0 ? "+$" : amount < 0 ? "-$" : "$";
    if (size >= 1e6f) return prefix + FormatDecimals(size / 1e6f, 2) + "M";
    if (size >= 1e3f) return prefix + FormatDecimals(size / 1e3f, 2) + "K";
    return prefix + FormatFloat(size);
}

std::string GateDisplay::MultiplicationAmount(float amount) {
    if (amount >= 1) return "x" + FormatDecimals(amount, 2);
    // The text "/0.5" holds the factor 0.5, which halves the worth, so its inverse is shown: 1 /
    // 0.5 gives "÷2".
    if (amount > 0) return "÷" + FormatDecimals(1 / amount, 2);
    return FormatDecimals(amount, 2);
}

void GateDisplay::Show(Operand operand, Gate& gate, Label& label) const {
    gate.isMultiplication = operand.isFactor;
    // Both numbers are written each time. The one that doesn't apply becomes `kUnsetAmount`, so a
    // gate shown again keeps no stale value.
    gate.gatePrice = operand.Money();
    gate.gateMultiplyAmount = operand.Factor();
    gate.gateSpriteRenderer->color = operand.IsGood() ? positiveColor : negativeColor;
    label.SetText(operand.isFactor ? MultiplicationAmount(operand.number) : MoneyString(operand.number));
}

void GateDisplay::Conceal(Gate& gate, Label& label) const {
    gate.gateSpriteRenderer->color = wildCardColor;
    label.SetText("? ? ?");
}

}  // namespace Game
