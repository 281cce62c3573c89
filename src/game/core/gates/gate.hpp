#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Engine {
class Collider;
class Label;
class WorldSprite;
}  // namespace Engine

namespace Game {

/// Marks an amount or a factor that is not set.
inline constexpr float kUnsetAmount = -999999;

/// What a money gate does to the worth: it adds an amount, or applies a factor.
struct Operand {
    bool isFactor = false;
    float number = 0;

    /// From "1200", "-500", "x2", "x1,5" or "/0.5". After either mark stands the factor itself. Anything else throws
    /// `std::invalid_argument`.
    static Operand Parse(std::string_view text);

    float Money() const { return isFactor ? kUnsetAmount : number; }
    float Factor() const { return isFactor ? number : kUnsetAmount; }
    float ApplyTo(float worth) const { return isFactor ? worth * number : worth + number; }
    bool IsGood() const { return isFactor ? number > 1 : number >= 0; }
};

/// One side of a money gate. Its object is tagged "Gate".
class Gate : public Component {
public:
    Ref<Collider> otherCollider;  ///< Of the other side of a pair, which closes when this one is passed.
    Ref<WorldSprite> gateSpriteRenderer;
    bool isMultiplication = false;
    float gatePrice = kUnsetAmount;
    float gateMultiplyAmount = kUnsetAmount;

    Operand Value() const { return {isMultiplication, isMultiplication ? gateMultiplyAmount : gatePrice}; }
};

/// What pairs and single gates share: how an operand is put on a `Gate` and shown.
class GateDisplay : public Component {
public:
    Color positiveColor, negativeColor, wildCardColor;

    /// "+$1.5K", "-$500", "$0".
    static std::string MoneyString(float amount);
    /// "x2", "÷2".
    static std::string MultiplicationAmount(float amount);

protected:
    void Show(Operand operand, Gate& gate, Label& label) const;
    /// The gate keeps its value.
    void Conceal(Gate& gate, Label& label) const;
};

}  // namespace Game
