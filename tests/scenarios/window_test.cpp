#include <algorithm>
#include <csignal>

#include "engine/storage/files.hpp"
#include "support/scenario.hpp"
#include "support/virtual_display.hpp"

namespace {

using namespace Engine;

/// The program that players run, in a real window, watched through the events that it writes down.
class RealWindow : public Testing::Scenario {
protected:
    /// The name of the first event that begins so; empty while there is none.
    std::string Event(const std::string& beginning) const {
        const auto file = dataDirectory.Path() / "analytics.jsonl";
        const std::string events = std::filesystem::exists(file) ? Files::Read(file) : "";
        const std::size_t quote = events.find('"' + beginning);
        const std::size_t end = quote == std::string::npos ? quote : events.find('"', quote + 1);
        return end == std::string::npos ? "" : events.substr(quote + 1, end - quote - 1);
    }

    /// The pause in each round only spares the processor. The limit ends the test if the game has died.
    std::string RepeatUntil(const std::string& gesture, const std::string& event) const {
        for (int round = 0; round < 3000; ++round) {
            if (const std::string name = Event(event); !name.empty()) return name;
            display.Xdotool(gesture + " sleep 0.1");
        }
        throw std::runtime_error(event + " never came:\n" + Files::Read(Log()));
    }

    std::filesystem::path Log() const { return scratch.Path() / "log"; }

    Testing::TemporaryDirectory scratch;
    const Testing::VirtualDisplay display{270, 480};
};

TEST_F(RealWindow, ALevelIsSteeredAndSoldByMouseAndOutlivesSigterm) {
    const float startingMoney = 5000;
    const float handsOffWorth = Do("drive straight").Get<float>("worth");
    Kill();
    for (const auto& entry : std::filesystem::directory_iterator(dataDirectory.Path())) remove_all(entry.path());

    Testing::ChildProcess game({"env", "ALSOFT_DRIVERS=null", Files::ProgramDirectory() / "showroom-sprint", "--size",
                                "270x480", "--locale", "en_US", "--seed", "1", "--data-dir", dataDirectory.Path()},
                               Log());
    // The right lane of the first level pays less than the middle.
    const std::string offer = RepeatUntil(
        "mousemove 20 260 mousedown 1 sleep 0.1 mousemove 140 260 sleep 0.1 mousemove 260 260 sleep 0.1 mouseup 1",
        "CarOffer:");
    const float worth = std::stof(offer.substr(offer.rfind('_') + 1));
    EXPECT_LT(worth, handsOffWorth);

    // "Sell", then "No thanks", each at a point where no other screen has a button.
    RepeatUntil("mousemove 230 464 click 1 sleep 0.1 mousemove 135 430 click 1", "SellCarClicked:");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_THAT(Files::Read(Log()), ::testing::Not(::testing::HasSubstr("error: ")));
    EXPECT_EQ(Saved<float>("GlobalMoney"), startingMoney + worth);
}

// As when the terminal that started the game is closed.
TEST_F(RealWindow, SighupQuitsCleanly) {
    Testing::ChildProcess game({"env", "ALSOFT_DRIVERS=null", Files::ProgramDirectory() / "showroom-sprint", "--size",
                                "270x480", "--data-dir", dataDirectory.Path()},
                               Log());
    RepeatUntil("mousemove 1 1", "game_launched");
    game.Signal(SIGHUP);
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_THAT(Files::Read(Log()), ::testing::Not(::testing::HasSubstr("error: ")));
}

// Without a place to look for Wayland's socket, its library would say so first in words of its own.
TEST(NoDisplay, TheGameSaysSoInOneLineOfItsOwn) {
    const Testing::TemporaryDirectory scratch;
    const std::vector<std::string> noX11[] = {{"-u", "DISPLAY"}, {"DISPLAY=:97"}};
    for (const auto& x11 : noX11) {
        std::vector<std::string> line{"env", "-u", "WAYLAND_DISPLAY", "-u", "XDG_RUNTIME_DIR", "-u", "SDL_VIDEODRIVER"};
        line.insert(line.end(), x11.begin(), x11.end());
        line.insert(line.end(), {Files::ProgramDirectory() / "showroom-sprint", "--data-dir", scratch.Path() / "data"});
        const auto log = scratch.Path() / x11.back();
        EXPECT_EQ(Testing::ChildProcess(line, log).Finish(), 1);
        const std::string message = Files::Read(log);
        EXPECT_THAT(message, ::testing::StartsWith("showroom-sprint: No display: "));
        EXPECT_EQ(std::ranges::count(message, '\n'), 1) << message;
    }
}

}  // namespace
