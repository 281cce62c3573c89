#pragma once

#include "engine/ui/label.hpp"
#include "game/meta/runtime/wallet.hpp"
#include "game/meta/time_race/time_race_manager.hpp"

namespace Game {

/// Drives a time race by hand, with a level counter and a currency of its own, for trying the race out without the
/// game around it.
class TimeRaceSampleController : public Component {
public:
    Ref<TimeRaceManager> manager;
    Ref<UISendToWallet> sendToWallet;
    Ref<Label> levelText;
    TimeRaceConfig config{.raceEnabled = true};
    CurrencyData currency{"TimeRace_Sample_Currency"};
    bool startsLate = false;  ///< By two frames, for a scene whose other parts start first.

    void CompleteLevel();
    /// Empties the whole key-value store.
    void Reset();

    void OnStart() override { StartRoutine(Begin()); }

private:
    Routine Begin();
    void SetLevel(int level);
};

}  // namespace Game
