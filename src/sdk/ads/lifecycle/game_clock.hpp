#pragma once

namespace Tavrin::Sdk::MediationMax {

/// Seconds of play since the application started, without its pauses.
class GameClock {
public:
    static void Init();

    static double UnpausedUnscaledTime();

    /// What the pauses that have ended took of the engine's real time.
    static double BackgroundTime();
};

}  // namespace Tavrin::Sdk::MediationMax
