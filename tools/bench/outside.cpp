#include <ctime>

#include <nlohmann/json.hpp>

#include "bench/measures.hpp"
#include "engine/storage/files.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/levels/level_manager.hpp"
#include "game/meta/runtime/game_save.hpp"
#include "playtest/driver.hpp"
#include "sdk/services/ab_testing/varix_response_cache.hpp"
#include "sdk/services/analytics/analytics_database.hpp"
#include "sdk/services/live_ops/live_ops_messages.hpp"

namespace Bench {
namespace {

using nlohmann::ordered_json;
using std::filesystem::path;

constexpr int kOutsideLevels = 5;

/// Adds to `document` by `grow` while its text, indented by `indent` unless that is -1, stays within `most` bytes, and
/// answers that text.
template <class Grow>
std::string GrownTo(ordered_json document, std::size_t most, const Grow& grow, int indent = -1) {
    for (ordered_json larger = document;; document = larger) {
        grow(larger);
        if (larger.dump(indent).size() > most) return document.dump(indent);
    }
}

/// The shipped answer, its first diorama ever longer, as long as an answer is taken.
std::string LargestCache() {
    const ordered_json shipped =
        ordered_json::parse(Engine::Files::ReadAsset("streaming/Varix/default-response-data.json"));
    // Ten levels a step, so that the text is written some hundreds of times, not thousands.
    return GrownTo(shipped, Tavrin::Sdk::Varix::LiveOpsConfigResponse::kMostBytes, [](ordered_json& answer) {
        ordered_json& diorama = answer["Config"]["DIORAMA_SIZE_AND_ORDER"]["dioramas"][0];
        for (int i = 0; i < 10; ++i) {
            diorama["levelCosts"].push_back(100);
            diorama["levelSteps"].push_back(1);
            diorama["levelRewards"].push_back(4000);
        }
    });
}

/// An earlier version's history, a record a level, as long as one is read.
std::string LongestAnalyticsHistory() {
    const ordered_json history{{"CurrentLevelId", 0},
                               {"Levels", ordered_json::array()},
                               {"InterstitialAdsWatched", 0},
                               {"RewardedAdsWatched", 0},
                               {"UserProperties", ordered_json::object()}};
    return GrownTo(history, ZizudaRovaz::TavrinCorvel::AnalyticsDatabase::kMostBytes, [](ordered_json& larger) {
        for (int i = 0; i < 20; ++i) {
            const int id = larger["CurrentLevelId"].get<int>() + 1;
            larger["CurrentLevelId"] = id;
            larger["Levels"].push_back({{"LevelId", id},
                                        {"Attempts", 1},
                                        {"PreviousWins", 0},
                                        {"LastTryWins", true},
                                        {"StartedAt", id * 60},
                                        {"CompletedAt", id * 60 + 45}});
        }
    });
}

/// A meta save as long as one is read, most of it a text that nothing reads, indented as the game writes it.
std::string LongestMetaSave() {
    const ordered_json empty{{"keys", ordered_json::array()}, {"values", ordered_json::array()}};
    const ordered_json save{
        {"intData", empty}, {"floatData", empty}, {"stringData", {{"keys", {"pad"}}, {"values", {""}}}}};
    const auto grow = [](ordered_json& larger) {
        ordered_json& pad = larger["stringData"]["values"][0];
        pad = pad.get<std::string>() + std::string(256, 'x');
    };
    return GrownTo(save, Game::GameSave::kMostBytes, grow, 4);
}

/// Milliseconds of processor time that the calling thread has had, which other programs' work leaves alone.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return 1000.0 * static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The main thread's processor time in each frame that a command runs, level loads apart.
struct MainThreadTimes {
    Playtest::FrameTimes loads;
    Playtest::FrameTimes rest;
};

MainThreadTimes TakeMainThreadTimes(Playtest::Driver& driver, std::string_view command) {
    MainThreadTimes times;
    Engine::Owner watching;
    double last = ThreadMilliseconds();
    Engine::Ref<Engine::SceneObject> level = Game::Hub().levelManager->CurrentLevel();
    driver.frameEnded.Connect(watching, [&](double) {
        const double now = ThreadMilliseconds();
        const Engine::Ref<Engine::SceneObject> current = Game::Hub().levelManager->CurrentLevel();
        (std::exchange(level, current) != current ? times.loads : times.rest).Add(now - std::exchange(last, now));
    });
    Do(driver, command);
    return times;
}

}  // namespace

Readings MeasureOutside(const App::Options& options) {
    const path& data = options.runtime.dataDirectory;
    Engine::Files::Replace(data / "Tavrin" / Tavrin::Sdk::Varix::VarixResponseCache::kCacheFilePath, LargestCache());
    Engine::Files::Replace(data / "Tavrin" / ZizudaRovaz::TavrinCorvel::AnalyticsDatabase::kFilePath,
                           LongestAnalyticsHistory());
    Engine::Files::Replace(data / "game_data.json", LongestMetaSave());

    Playtest::Driver driver(options);
    const double startedAt = ThreadMilliseconds();
    Do(driver, "play 0");
    const double start = ThreadMilliseconds() - startedAt;
    // A level load has a figure of its own.
    const MainThreadTimes frames = TakeMainThreadTimes(driver, fmt::format("play {}", kOutsideLevels));
    return {{"start", start}, {"slowest", frames.rest.Percentile(100)}, {"slowestLoad", frames.loads.Percentile(100)}};
}

}  // namespace Bench
