#include "engine/physics/volume.hpp"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/bullet_math.hpp"

namespace Engine {
namespace {

constexpr int kMaxAdvances = 32;

struct Gap {
    float width = 0.0f;
    Vec3 point{0.0f};      ///< On the first volume.
    Vec3 direction{0.0f};  ///< From the first volume to the second.
};

/// The box of a volume, without its radius and without the margin that Bullet would take off it.
struct Core : btBoxShape {
    explicit Core(const Volume& volume) : btBoxShape(btVector3(1, 1, 1)) {
        setImplicitShapeDimensions(ToBullet(volume.halfSize));
    }
};

Gap GapBetween(const Volume& a, const Volume& b) {
    const Core coreA(a);
    const Core coreB(b);
    // Measured around `a`, which keeps the precision far from the origin.
    const Vec3 offset = b.center - a.center;
    const Gap overlap{0.0f, a.center, Normalized(offset)};
    btGjkEpaSolver2::sResults closest;
    if (!btGjkEpaSolver2::Distance(&coreA, ToBullet(Vec3(0.0f), a.rotation), &coreB, ToBullet(offset, b.rotation),
                                   ToBullet(offset), closest)) {
        return overlap;
    }
    const Vec3 across = FromBullet(closest.witnesses[1] - closest.witnesses[0]);
    const float length = glm::length(across);
    if (length < kContactGap / 10.0f) return overlap;
    const Vec3 direction = across / length;
    return {length - a.radius - b.radius, a.center + FromBullet(closest.witnesses[0]) + direction * a.radius,
            direction};
}

}  // namespace

Vec3 Volume::Reach() const {
    const Mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

std::optional<Impact> FirstTouch(const Volume& moving, Vec3 motion, const Volume& fixed) {
    // Convex volumes cannot meet before the gap between them is used up, so advancing by it skips nothing.
    float fraction = 0.0f;
    for (int i = 0; i < kMaxAdvances && fraction <= 1.0f; ++i) {
        const Gap gap = GapBetween(moving.MovedBy(motion * fraction), fixed);
        if (gap.width <= kContactGap) return Impact{fraction, gap.point, gap.direction};
        const float closing = glm::dot(motion, gap.direction);
        if (closing <= 0.0f) break;
        // Stopping a little short keeps a gap whose direction can still be measured.
        const float next = fraction + (gap.width - kContactGap / 2.0f) / closing;
        fraction = fraction < 1.0f ? std::min(next, 1.0f) : next;
    }
    return std::nullopt;
}

}  // namespace Engine
