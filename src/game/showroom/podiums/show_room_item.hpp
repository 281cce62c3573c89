#pragma once

#include "engine/particles/particle_emitter.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/prelude.hpp"

namespace Game {

class ShowroomCarEntity;
class UnlockCarRV;
class UnlockableItem;

/// One podium. Its object also carries the trigger, tagged "Podium", in which the walker may view its car.
class ShowRoomItem : public Component {
public:
    Ref<SceneObject> cameraTargetPosition;  ///< Where the showroom camera stands to view it.
    Ref<SceneObject> carPositionObject;     ///< The turning plate, and the parent of its car.
    Ref<SceneObject> visitorPosition;       ///< In the aisle beside it, outside every trigger.
    Ref<SceneObject> gearIconHolder;
    Ref<ParticleEmitter> blastConfettiParticle;
    bool regularSlot = true;  ///< Its car is taken to the customization podium; otherwise it is fitted where it stands.

    int unlockLevel = 0;                          ///< The first `loopingLevelIndex` at which it is open.
    Ref<UnlockableItem> unlockableItemReference;  ///< If set, this opens it instead of the level.
    Ref<UnlockCarRV> unlockCarRV;                 ///< On the special car's podium.
    // Only for a podium that a level opens: its two looks, and the sign on the closed one.
    Ref<SceneObject> closedLook, openLook;
    Ref<Label> podiumLevelText;

    bool isEnabled = true;  ///< It may hold a car.
    bool isSpecialCarArea = false;
    Ref<ShowroomCarEntity> assignedCar;  ///< Stays after a sale, until the next placing.
    int indexInSaveData = 0;             ///< Of its car in the owned list.
    int indexInPodiumList = 0;
    Quat podiumDefaultRotation = kNoRotation;  ///< Of the plate, in the world.
    Vec3 carDefaultRotation{0};                ///< Of the plate, as local angles.
    Tween rotationSequence;

    bool IsEmpty() const { return isEmpty_; }
    /// Also shows the gear icon over a car.
    void SetIsEmpty(bool empty);

    void InitializePodiumStatus();
    void PlaceCarInitial(SceneObject& carObject, int indexInData);

    /// Turns the plate without end, and lets its car blink.
    void RotatePodium();
    /// Turns it back over half a second.
    void RotatePodiumToInitial();
    /// Puts it back at once.
    void RotateToDefault();

    void OnCreate() override { InitializePodiumStatus(); }

private:
    /// On the customization podium, that is a guest from another.
    ShowroomCarEntity* CarOnPlate() const;
    void StopTurning();

    bool isEmpty_ = true;
};

}  // namespace Game
