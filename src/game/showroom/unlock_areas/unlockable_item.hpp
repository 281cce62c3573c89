#pragma once

#include <string>

#include "engine/particles/particle_emitter.hpp"
#include "game/showroom/unlock_areas/rewarded_area.hpp"

namespace Game {

class ShowRoomItem;

/// The lock on one podium, which its money area or its rewarded area opens. It works before the hall has been shown.
class UnlockableItem : public Component {
public:
    std::string id;  ///< Saved as "Object_" and this.
    bool openByReward = false;
    Ref<SceneObject> unlockAreaReference;  ///< Holds the area's trigger and signs.
    Ref<SceneObject> unlockedObject, silhouetteObject;
    Ref<ShowRoomItem> linkedShowroomItem;
    Ref<ParticleEmitter> confettiParticle;
    bool ticketedArea = false;  ///< As its rewarded area last said.

    bool GetUnlockedStatus() const;
    /// Opens the podium with a pop. Nothing happens to one that is open already.
    void UnlockObject();
    /// The rewarded area is full.
    void PlayerInteractionCompleted();

    void OnCreate() override;

private:
    std::string UniquePrefsKey() const { return "Object_" + id; }
    void UnlockImmidiate();
};

/// The rewarded area of a locked podium.
class UnlockableItemCollider : public RewardedArea {
public:
    Ref<UnlockableItem> linkedUnlockableItem;

    void UpdateAreaPurchaseMethod() override;

private:
    void OnFilled() override { linkedUnlockableItem->PlayerInteractionCompleted(); }
};

}  // namespace Game
