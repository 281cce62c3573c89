#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.hpp"
#include "game/prelude.hpp"

namespace Game {

/// The meta-games' store of integers, floats and strings, kept in "game_data.json" in the data directory. It is written
/// at most every ten seconds while something has changed, and on pause and quit: before the pause or quit is through
/// when the game goes out of sight or ends, and off the main thread under an overlay. A key that it lacks is looked up
/// in the engine's store. A damaged file, or one longer than `kMostBytes`, is logged and set aside; one that is there
/// but can't be read is logged and left alone, and this store then saves nothing until it is made again. Main thread
/// only.
class GameSave : public Component {
public:
    static constexpr float kAutoSaveInterval = 10;  ///< Unscaled seconds.
    /// Far more than the meta-games write, and still read and written within a frame.
    static constexpr std::size_t kMostBytes = 64 * 1024;

    /// Forgets what was loaded, and makes the lasting object whose callbacks save.
    static void Create();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue) > 0; }

    static void SetInt(std::string_view key, int value);
    /// A value that is not finite has no form in the file: it is logged and dropped.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

    /// Replaces the file off the main thread, which is done in a few milliseconds. A failure is logged, unless the last
    /// write failed too, and the changes wait for the next timed save.
    static void Save();
    /// Replaces the file before it returns, for when the process may end soon: going out of sight, or quitting.
    static void SaveAndWait();
    /// Empties this store and the engine's, without saving.
    static void Reset();

    void OnLateFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override { SaveAndWait(); }

private:
    float timeSinceLastSave_ = 0;
};

}  // namespace Game
