#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace Engine {

/// A smooth function of one variable, drawn through keys: `Curve{{0, 0}, {0.3f, 1}, {1, 0}}`.
/// It holds its first and last values outside the keys, and is 0 everywhere without keys.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        /// Left out, it is chosen so that the curve never overshoots the neighbouring keys.
        std::optional<float> slope = {};
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : Curve(std::vector<Key>(keys)) {}
    explicit Curve(std::vector<Key> keys);

    static Curve Constant(float value);
    /// From `from` at 0 to `to` at 1, in a straight line.
    static Curve Linear(float from = 0.0f, float to = 1.0f);
    /// From `from` at 0 to `to` at 1, starting and ending flat.
    static Curve Smooth(float from = 0.0f, float to = 1.0f);

    float Evaluate(float time) const;
    bool IsEmpty() const { return keys_.empty(); }

private:
    float NaturalSlope(std::size_t index) const;

    std::vector<Key> keys_;  ///< By time; every slope is set.
};

}  // namespace Engine
