/*
 * Reads text from front to back, starting a new run at each colour tag it accepts and adding the
 * rest to the current run character by character. A stack holds the colours to return to when tags
 * close.
 */
#include "engine/text/rich_text.hpp"

#include <utility>

namespace Engine {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#3D9BFF"}, {"green", "#4CE65A"}, {"grey", "#9AA0AE"},  {"orange", "#FF9A1F"},
    {"purple", "#B866FF"}, {"red", "#FF4B4B"},  {"white", "#FFFFFF"}, {"yellow", "#FFE030"}};

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    // Names must match exactly, in small letters.
    for (const auto& [name, code] : kNamedColors) {
        if (text == name) text = code;
    }
    return Color::Parse(text);
}

std::vector<TextRun> ParseColorTags(std::string_view text) {
    // Starts with one run in the label's own colour, so there is always a last run to add to. Runs
    // may be empty.
    std::vector<TextRun> runs(1);
    std::vector<std::optional<Color>> outerColors;
    while (!text.empty()) {
        const std::size_t tagEnd = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
        const std::optional<Color> opened = tagEnd == std::string_view::npos
                                                ? std::nullopt
                                                : ParseColor(text.substr(kOpen.size(), tagEnd - kOpen.size()));
        // "a<color=red>b</color>c" gives "a" without a colour, "b" in red and "c" without one. A
        // tag whose colour doesn't parse stays in the text, as does a closing tag with nothing
        // open.
        if (opened) {
            outerColors.push_back(runs.back().color);
            runs.push_back({"", opened});
            text.remove_prefix(tagEnd + 1);
        } else if (text.starts_with(kClose) && !outerColors.empty()) {
            runs.push_back({"", outerColors.back()});
            outerColors.pop_back();
            text.remove_prefix(kClose.size());
        } else {
            runs.back().text += text.front();
            text.remove_prefix(1);
        }
    }
    return runs;
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseColorTags(text)) plain += run.text;
    return plain;
}

}  // namespace Engine
