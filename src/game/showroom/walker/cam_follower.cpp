/*
 * Eases an object towards its target's offset position each late frame, carrying velocity between
 * frames.
 */
#include "game/showroom/walker/cam_follower.hpp"

#include "engine/core/time.hpp"

namespace Game {

void CamFollower::Snap() {
    Object().SetPosition(Target->Position() + FollowOffset);
    velocity = Vec3(0);
}

void CamFollower::OnLateFrame() {
    const float step = Time::Delta();
    if (!Target || step <= 0) return;
    // One exact step of a critically damped spring.
    const Vec3 goal = Target->Position() + FollowOffset;
    // The frame length cancels out of the decay: at a FollowSpeed of 8 it is exp(-2/8), about
    // 0.78, so a lag of 1 from rest becomes 1.25 * 0.78, about 0.97.
    const float rate = 2 / (FollowSpeed * step);
    const float decay = std::exp(-rate * step);
    const Vec3 lag = Object().Position() - goal;
    const Vec3 drift = (velocity + rate * lag) * step;
    velocity = (velocity - rate * drift) * decay;
    Object().SetPosition(goal + (lag + drift) * decay);
}

}  // namespace Game
