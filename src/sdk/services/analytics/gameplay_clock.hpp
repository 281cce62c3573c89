#pragma once

#include <cstdint>
#include <optional>

namespace ZizudaRovaz::TavrinCorvel {

/// Seconds since 1970, on the engine's wall clock.
std::int64_t UnixSeconds();

/// A count of seconds that the key-value store holds as text; none when it is absent or damaged.
std::optional<std::int64_t> StoredSeconds(const char* key);

/// The time spent in the game over all runs, pauses left out.
class GameplayClock {
public:
    static constexpr const char* kSecondsKey = "com.zizudarovaz.tavrincorvel.current_gameplay_seconds";

    std::int64_t TotalGameplaySeconds() const;

    /// A pause stores the total.
    void OnApplicationPause(bool paused);

private:
    std::optional<std::int64_t> runningSince_ = UnixSeconds();  ///< None while paused.
};

}  // namespace ZizudaRovaz::TavrinCorvel
