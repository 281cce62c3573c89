/*
 * Opens the debug console in a window on a virtual display, clicks through Xdotool, and checks
 * that a click on the console runs its action without reaching the game's input.
 */
#include <GLES3/gl3.h>

#include "engine/debug/debug_bindings.hpp"
#include "engine/input/input.hpp"
#include "platform/window/game_window.hpp"
#include "support/engine_test.hpp"
#include "support/virtual_display.hpp"

namespace {

using namespace Engine;
using DebugConsole = Testing::EngineTest;

TEST_F(DebugConsole, RunsAnActionOnAClickThatTheGameDoesNotSee) {
    const Testing::VirtualDisplay display(540, 960);
    Platform::GameWindow window("Console", {540, 960});
    window.OpenConsole();
    int runs = 0;
    Service<DebugBindings>().Add(Forever(), {{"Group", "AnActionWithALongName", [&] { ++runs; }}});

    bool gameWasTouched = false;
    const auto act = [&](const std::string& words) {
        display.Xdotool(words);
        for (int frame = 0; frame < 5; ++frame) {
            window.RunFrame();
            // Gathered over the frames, so that a touch seen in just one of them isn't missed.
            gameWasTouched |= Service<Input>().IsPointerHeld();
        }
    };
    // The group's header, and then the button that it reveals.
    for (const char* move : {"mousemove 45 44", "mousemove 80 67"}) {
        for (const char* words : {move, "mousedown 1", "mouseup 1"}) act(words);
    }
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(gameWasTouched);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    // Away from the console the game must see the press, which proves that the flag above could
    // have been set.
    for (const char* words : {"mousemove 400 700", "mousedown 1"}) act(words);
    EXPECT_TRUE(gameWasTouched);
}

}  // namespace
