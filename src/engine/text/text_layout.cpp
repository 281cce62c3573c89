#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <limits>

#include "engine/text/font.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/utf8.hpp"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets a text into a box that was measured from it, rounding errors and all.
constexpr float kSlack = 1.001f;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiSelector = 0xFE0F;

/// A glyph on one endless line, in ems.
struct Letter {
    const Glyph* glyph;
    std::optional<Color> color;
    float start;

    float End() const { return start + glyph->advance; }
    bool Is(std::string_view text) const { return glyph->text == text; }
};

struct Line {
    std::size_t first;
    std::size_t end;
    float width;  ///< Ems.
};

bool IsFlagHalf(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }
bool IsEmojiModifier(char32_t code) {
    return code == kEmojiSelector || code == 0x20E3 || (code >= 0x1F3FB && code <= 0x1F3FF);
}

/// How many code points at the start of `text` make one glyph.
std::size_t ClusterLength(std::u32string_view text) {
    if (text.size() > 1 && IsFlagHalf(text[0]) && IsFlagHalf(text[1])) return 2;
    std::size_t length = 1;
    while (length < text.size() &&
           (IsEmojiModifier(text[length]) || text[length] == kJoiner || text[length - 1] == kJoiner)) {
        ++length;
    }
    return length;
}

std::vector<Letter> Shape(std::string_view text, const TextStyle& style) {
    Font& font = Font::Get();
    // Outlined letters are set a little apart, or their outlines would close the gaps between them.
    const float tracking = style.outline * 0.2f;
    std::vector<Letter> letters;
    for (const TextRun& run : style.colorTags ? ParseColorTags(text) : std::vector<TextRun>{{std::string(text)}}) {
        const std::u32string codePoints = DecodeUtf8(run.text);
        for (std::u32string_view rest = codePoints; !rest.empty();) {
            const std::u32string_view cluster = rest.substr(0, ClusterLength(rest));
            rest.remove_prefix(cluster.size());
            if (cluster[0] < U' ' && cluster[0] != U'\n') continue;
            const Glyph& glyph = font.Find(cluster, cluster.size() > 1 || cluster[0] >= 0x1F000);
            const float start =
                letters.empty() ? 0.0f : letters.back().End() + font.Kerning(*letters.back().glyph, glyph) + tracking;
            letters.push_back({&glyph, run.color, start});
        }
    }
    return letters;
}

/// Words are never split: one wider than `maxWidth` gets a line to itself.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, float maxWidth) {
    std::vector<Line> lines;
    const auto widthOf = [&](std::size_t first, std::size_t end) {
        return end > first ? letters[end - 1].End() - letters[first].start : 0.0f;
    };
    std::size_t first = 0;
    std::size_t lastSpace = 0;
    const auto breakAt = [&](std::size_t end) {
        lines.push_back({first, end, widthOf(first, end)});
        first = end + 1;
    };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Is("\n")) {
            breakAt(i);
        } else if (letters[i].Is(" ")) {
            lastSpace = i;
        } else if (lastSpace > first && widthOf(first, i + 1) > maxWidth) {
            breakAt(lastSpace);
        }
    }
    breakAt(letters.size());
    return lines;
}

/// The lines of a text at one font size.
struct Block {
    float fontSize;
    std::vector<Line> lines;
    Vec2 size;
};

Block BlockAt(float fontSize, const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
    const float wrapWidth = style.wrap ? room.x * kSlack / fontSize - 2.0f * style.outline : kUnlimited;
    Block block{fontSize, BreakLines(letters, wrapWidth), {}};
    const float width = std::ranges::max(block.lines, {}, &Line::width).width + 2.0f * style.outline;
    const float height = 1.0f + static_cast<float>(block.lines.size() - 1) * style.lineSpacing;
    block.size = Vec2(width, height) * fontSize;
    return block;
}

Block FitBlock(const std::vector<Letter>& letters, const TextStyle& style, Vec2 room) {
    const auto fits = [&](const Block& block) {
        return block.size.x <= room.x * kSlack && block.size.y <= room.y * kSlack;
    };
    Block block = BlockAt(style.size, letters, style, room);
    if (!style.shrinkToFit || fits(block)) return block;

    // Scaled down as it stands it surely fits; broken into other lines it may fit at a larger size.
    float fitting = style.size * std::min(room.x / block.size.x, room.y / block.size.y);
    float tooLarge = style.size;
    for (int step = 0; style.wrap && step < 7; ++step) {
        const float middle = (fitting + tooLarge) / 2.0f;
        (fits(BlockAt(middle, letters, style, room)) ? fitting : tooLarge) = middle;
    }
    return BlockAt(fitting, letters, style, room);
}

/// 0, 0.5 or 1: the share of the spare room that comes before the text.
template <typename Alignment>
float ShareOf(Alignment alignment) {
    return static_cast<float>(alignment) / 2.0f;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& box) {
    if (style.size <= 0.0f) return {};
    const std::vector<Letter> letters = Shape(text, style);
    const Vec2 room(box.width > 0.0f ? box.width : kUnlimited, box.height > 0.0f ? box.height : kUnlimited);
    const Block block = FitBlock(letters, style, room);
    const float em = block.fontSize;

    TextLayout layout{.glyphs = {}, .fontSize = em, .lineCount = static_cast<int>(block.lines.size())};
    const float top = box.y + box.height - (box.height - block.size.y) * ShareOf(style.verticalAlign);
    layout.extent = {box.x + (box.width - block.size.x) * ShareOf(style.align), top - block.size.y, block.size.x,
                     block.size.y};
    // Capitals sit in the middle of their line, which is what looks centred on a button.
    float baseline = top - (1.0f + Font::Get().CapHeight()) / 2.0f * em;
    for (const Line& line : block.lines) {
        const float spare = block.size.x - (line.width + 2.0f * style.outline) * em;
        const float left = layout.extent.x + spare * ShareOf(style.align) + style.outline * em;
        for (std::size_t i = line.first; i < line.end; ++i) {
            const float x = left + (letters[i].start - letters[line.first].start) * em;
            layout.glyphs.push_back({letters[i].glyph, {x, baseline}, letters[i].color});
        }
        baseline -= style.lineSpacing * em;
    }
    return layout;
}

}  // namespace Engine
