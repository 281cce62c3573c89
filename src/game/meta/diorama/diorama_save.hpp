#pragma once

#include "engine/core/signal.hpp"
#include "game/prelude.hpp"

namespace Game {

/// How far the dioramas are built. It is kept in `GameSave` as JSON text.
class DioramaSave {
public:
    static constexpr const char* SaveName = "DioramaSave";

    int currentDiorama = 0;  ///< In the configured order.
    int currentLevel = 0;
    int currentLevelBuildPoints = 0;
    int currentStep = -1;           ///< `ProgressOnOpen`: the level's step that was handed out last; -1 for none.
    int freeDioramaTotalSteps = 0;  ///< `Free`: the steps handed out so far, over all dioramas.

    Signal<int> CurrentDioramaChanged;

    void SetCurrentDiorama(int index);

    /// Members that the text lacks keep their values; a damaged text is logged. `currentDiorama` is brought
    /// below `dioramaCount` before it is announced.
    void Load(int dioramaCount);
    void Save() const;

    /// Brings a loaded number into range, with an error logged if it wasn't.
    static void Bound(int& value, int least, int most, const char* name);
};

}  // namespace Game
