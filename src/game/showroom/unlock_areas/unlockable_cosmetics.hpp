#pragma once

#include <string>

#include "engine/particles/particle_emitter.hpp"
#include "game/showroom/unlock_areas/rewarded_area.hpp"

namespace Game {

/// The area that turns a decoration's ghost into the real thing, for good.
class UnlockableCosmetics : public OptionallyFreeArea {
public:
    std::string unlockAreaName;  ///< Saved as "Cosmetics_" and this.
    Ref<SceneObject> fillObject;
    Ref<Collider> interactionCollider;
    Ref<SceneObject> silhouetteObject, unlockedObject;
    Ref<ParticleEmitter> confettiParticle;

    void UnlockAfterReward();

    void OnCreate() override;

private:
    std::string PrefsKey() const { return "Cosmetics_" + unlockAreaName; }
    bool IsUnlocked() const;
    void UnlockImmidiate();

    bool CostsVideo() const override;
    void RequestVideo() override;
    void Grant() override { UnlockAfterReward(); }
};

}  // namespace Game
