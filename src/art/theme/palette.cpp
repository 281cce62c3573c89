/*
 * Colours come from theme.json through a function-local static, so the first request from any
 * thread loads them all and later ones just index the result.
 */
#include "art/theme/palette.hpp"

#include <array>

#include "engine/storage/data_node.hpp"

namespace Art::Palette {
namespace {

// Must keep the order of Tone, because Load stores each family by its position here and Of looks
// it up by the enum's value.
constexpr std::array<std::string_view, kToneCount> kToneNames = {
    "green", "red",   "yellow", "purple", "blue",   "orange", "pink",     "sky", "grey",
    "navy",  "white", "cream",  "wood",   "bronze", "silver", "charcoal", "skin"};

struct Colors {
    Color ink;
    Color dim;
    std::array<Shades, kToneCount> tones;
};

Colors Load() {
    const DataNode theme = DataNode::Load("theme.json");
    // The braces fill the fields in the order Colors declares them.
    Colors colors{theme.Get<Color>("ink"), theme.Get<Color>("dim"), {}};
    for (size_t i = 0; i < kToneNames.size(); ++i) {
        const DataNode tone = theme["tones"][kToneNames[i]];
        colors.tones[i] = {tone.Get<Color>("light"), tone.Get<Color>("base"), tone.Get<Color>("dark"),
                           tone.Get<Color>("outline")};
    }
    return colors;
}

const Colors& Loaded() {
    static const Colors colors = Load();
    return colors;
}

}  // namespace

const Shades& Of(Tone tone) { return Loaded().tones[static_cast<size_t>(tone)]; }

Color Ink() { return Loaded().ink; }

Color Dim() { return Loaded().dim; }

}  // namespace Art::Palette
