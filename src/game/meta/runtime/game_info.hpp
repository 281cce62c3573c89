#pragma once

#include "engine/core/signal.hpp"
#include "game/prelude.hpp"
#include "sdk/services/utility/routine.hpp"

namespace Game {

/// What the meta-games may know of the game around them.
class IGameInfo {
public:
    virtual ~IGameInfo() = default;

    virtual void Initialize() = 0;
    /// The number of the level being played as the player counts it: from 1, on through every pass of the level list.
    virtual int CurrentLevel() const = 0;
    /// Whether a change of level is noticed by itself; if not, the game must call `OnEnteredLevel`.
    virtual bool AutoTriggerCurrentLevelChangedEvent() const = 0;
    virtual void SetAutoTriggerCurrentLevelChangedEvent(bool automatic) = 0;
    virtual void OnEnteredLevel() = 0;
    virtual void Dispose() = 0;

    Signal<int> CurrentLevelChanged;
};

class GameInfoBase : public IGameInfo {
public:
    void Initialize() override {}
    void Dispose() override {}
    bool AutoTriggerCurrentLevelChangedEvent() const override { return autoTriggerCurrentLevelChanged_; }
    void SetAutoTriggerCurrentLevelChangedEvent(bool automatic) override {
        autoTriggerCurrentLevelChanged_ = automatic;
    }
    void OnEnteredLevel() override {
        if (!autoTriggerCurrentLevelChanged_) TriggerCurrentLevelChanged();
    }
    void TriggerCurrentLevelChanged() { CurrentLevelChanged.Emit(CurrentLevel()); }

private:
    bool autoTriggerCurrentLevelChanged_ = true;
};

/// Reads the level manager, and polls it every frame for a change. Before there is one, the level is 1.
class MyGameInfo : public GameInfoBase {
public:
    void Initialize() override;
    void Dispose() override { currentLevelRoutine_.Stop(); }
    int CurrentLevel() const override;

private:
    void Poll();

    Tavrin::Routine currentLevelRoutine_;
    int previousCurrentLevelValue_ = 0;
};

}  // namespace Game
