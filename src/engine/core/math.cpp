/*
 * Computes turns, steps, interpolated directions and rotations, without keeping any state. Wrap
 * brings angles into one turn for AngleBetween and ToEuler. Normalized gives zero instead of
 * dividing by a tiny length, and Slerp and LookRotation test for that zero to choose a fallback.
 */
#include "engine/core/math.hpp"

namespace Engine {

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to length itself, and a length of 0 gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleBetween(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20; a half turn stays 180.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : Vec3(0);
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return Lerp(from, to, t);
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    Vec3 axis = glm::cross(a, b);
    // Opposite directions turn about any axis across them.
    if (glm::length(axis) < 1e-6f) axis = glm::cross(a, std::abs(a.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0));
    const float length = Lerp(glm::length(from), glm::length(to), t);
    return glm::angleAxis(angle * t, Normalized(axis)) * a * length;
}

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(Radians(degrees), Normalized(axis)); }

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    // The z column is (sin y cos x, -sin x, cos y cos x), so x comes from its height and lies
    // within 90 degrees of level.
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, the other two axes coincide: give the whole turn to y.
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // Without the cut-off, a rounding error just below 0 would come out as nearly 360.
    const auto tidy = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Wrap(Degrees(angle), 360); };
    return {tidy(radians.x), tidy(radians.y), tidy(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 x = Normalized(glm::cross(up, z));
    // With up along forward there is no sideways direction; for a forward of +y or -y the
    // substitute makes x (1, 0, 0).
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? Vec3(0, 0, -z.y) : Vec3(0, 1, 0), z));
    return glm::quat_cast(Mat3(x, glm::cross(z, x), z));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 basis = glm::mat3_cast(rotation);
    return {Vec4(basis[0] * scale.x, 0), Vec4(basis[1] * scale.y, 0), Vec4(basis[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine
