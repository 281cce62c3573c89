#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/timeline_player.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "game/meta/diorama/diorama_level.hpp"

namespace Game {

/// One way to divide a diorama into levels.
class DioramaLevelConfiguration : public Component {
public:
    std::vector<Ref<DioramaLevel>> levels;  ///< In building order.
};

/// A little scene that the player builds level by level.
class Diorama : public Component {
public:
    /// What became of points put into a level.
    struct Spending {
        int nextLevelIndex = 0;  ///< Never beyond the last level.
        int remainingPoints = 0;
    };

    static inline Signal<Diorama&> Completed;
    /// With the level just completed and the one that follows it.
    static inline Signal<Diorama&, DioramaLevel&, DioramaLevel&> CurrentLevelChanged;

    std::string dioramaName;
    std::vector<Ref<DioramaLevelConfiguration>> configurations;  ///< At least one.
    Ref<TimelinePlayer> director;
    Ref<ParticleEmitter> completedVfx;  ///< Optional.
    std::optional<AnimationClip> unlockedAnimation;
    Signal<> onLocked, onNotLocked, onCompleted;

    /// `dioramaName`, or else its object's.
    const std::string& Name() const;
    /// Those of the layout that `Initialize` chose.
    const std::vector<Ref<DioramaLevel>>& Levels() const { return levels_; }
    /// The first that is not complete; empty when all are.
    Ref<DioramaLevel> CurrentLevel() const;
    bool IsCompleted() const { return !CurrentLevel(); }
    bool IsLocked() const { return isLocked_; }
    void SetIsLocked(bool locked);

    /// The layout with that many levels, or else the first.
    DioramaLevelConfiguration& LayoutFor(int numberOfLevels) const;
    /// Shows that layout alone. Once, before any points are set.
    void Initialize(int numberOfLevels);

    Spending AddBuildPoints(int levelIndex, int amount);
    /// Also unlocks it.
    void Complete(bool checkForCompleted);
    /// Completes the levels before that one, and gives it the points.
    void SetProgression(int currentLevelIndex, int buildPoints, bool checkForCompleted);

    /// Ends `delayAfter` seconds after the last particle was thrown.
    Routine PlayCompletedEffects(float delayAfter);
    Routine PlayUnlockedAnimation();

private:
    void OnAnyCompleted(Diorama& diorama);

    std::vector<Ref<DioramaLevel>> levels_;
    bool isLocked_ = false;
};

}  // namespace Game
