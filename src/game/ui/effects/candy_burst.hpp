#pragma once

#include <vector>

#include "engine/scene/scene_object.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The notes or tickets that scatter over the screen and then fly to their counter. Its object is hidden between
/// bursts. A burst doesn't stop one that is still running, and the latest one decides when the object hides.
class CandyBurst : public Component {
public:
    static constexpr int kMostPieces = 30;

    Ref<SceneObject> spawnPoint;
    Ref<SceneObject> startWaypoint;  ///< The middle of the scatter; a sibling of the pieces.
    Ref<SceneObject> endWaypoint;
    std::vector<Ref<SceneObject>> candies;  ///< At least `kMostPieces`.
    RoutineHandle startBurst;

    void Play(int burstAmount = 15);
    void StartBurst(int coinsCount);
    void MoveAllCandies();
    void MoveCandy(SceneObject& candy);
    /// Stops everything, and puts every piece away.
    void ResetElement();
    void DisableObject() { SetActive(false); }

    void OnDisable() override { ResetElement(); }

private:
    Routine BurstOut(int coinsCount, float spread);
    Routine FlyOff(int burst);
    void Throw(SceneObject& candy, float spread);

    int latestBurst_ = 0;
    int flyingBurst_ = 0;  ///< The burst whose pieces `MoveCandy` is sending off.
};

}  // namespace Game
