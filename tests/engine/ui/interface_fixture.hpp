#pragma once

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/widgets.hpp"
#include "support/engine_test.hpp"

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << '{' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << '}';
}

MATCHER_P4(IsRect, x, y, width, height, "") {
    return glm::distance(Vec4(arg.x, arg.y, arg.width, arg.height), Vec4(x, y, width, height)) < 0.05f;
}

/// One canvas on a 540 x 960 screen, and one finger. Each movement of it runs a frame.
class InterfaceFixture : public Testing::EngineTest {
protected:
    void Down(Vec2 pixel) {
        input.FingerDown(0, pixel);
        RunFrames();
    }
    void Move(Vec2 pixel) {
        input.FingerMove(0, pixel);
        RunFrames();
    }
    void Up() {
        input.FingerUp(0);
        RunFrames();
    }
    void Tap(const Widget& widget) {
        RunFrames();
        Down(widget.ScreenRect().Centre());
        Up();
    }
    void Resize(int width, int height) {
        Service<Screen>().width = width;
        Service<Screen>().height = height;
        RunFrames();
    }

    Input& input = Service<Input>();
    Interface& interface = Service<Interface>();
    Canvas& canvas = AddCanvas("canvas");
};

}  // namespace Engine
