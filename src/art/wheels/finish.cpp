/*
 * Splits the text at its first space, looks up the first half as a preset surface and parses the
 * rest as the colour laid over it.
 */
#include "art/wheels/finish.hpp"

#include <map>

namespace Art {

Surface ReadFinish(const DataNode& node) {
    static const std::map<std::string, Surface> kKinds = {
        {"matt", {.gloss = 0.05f}},
        {"skin", {.gloss = 0.14f, .emission = 0.26f}},
        {"leather", {.gloss = 0.3f}},
        {"plastic", {.gloss = 0.55f}},
        {"lacquer", {.gloss = 1}},
        {"metal", {.gloss = 1, .metal = 0.6f}},
        {"glow", {.gloss = 0.6f, .emission = 0.85f}},
    };
    const auto text = node.As<std::string>();
    const std::size_t space = text.find(' ');
    const auto kind = kKinds.find(text.substr(0, space));
    const std::optional<Color> color = Color::Parse(text.substr(space + 1));
    // Fail has to leave the function, because the lines below dereference both results. Without a
    // space, npos + 1 wraps to 0 and the whole text is tried as the colour too.
    if (kind == kKinds.end() || !color) node.Fail("expected a finish such as \"leather #2a2d38\"");
    Surface surface = kind->second;
    surface.color = *color;
    return surface;
}

}  // namespace Art
