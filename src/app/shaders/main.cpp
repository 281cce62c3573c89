#include <iostream>
#include <string>

#include "platform/gl/gl_context.hpp"
#include "platform/gl/rehearsal_stage.hpp"
#include "platform/gl/renderer.hpp"

/// The game's helper for the first frames under a software rasteriser: draws each kind of drawing that it is sent, a
/// line each, off screen, so that the driver keeps their shaders compiled for the game; answers "." to each ".".
int main() try {
    const Platform::GlContext context;
    if (!Platform::Renderer::IsSoftware()) return 0;
    for (std::string line; std::getline(std::cin, line);) {
        if (line == ".") {
            std::cout << ".\n" << std::flush;
        } else if (const auto stage = Platform::RehearsalStage::FromLine(line)) {
            stage->Draw();
        }
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "showroom-sprint-shaders: " << error.what() << '\n';
    return 1;
}
