/*
 * Builds a tree of widgets from XML. For each element the attributes of its style classes and its
 * own are merged into one map, the widget is created, and the Apply functions take out what they
 * understand before the children are built the same way. Whatever is left in the map is rejected,
 * so a misspelt attribute throws instead of being ignored. Widgets made before a rejection stay
 * under the parent.
 */
#include "engine/ui/document.hpp"

#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/storage/files.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/strings.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text_field.hpp"

namespace Engine::Document {
namespace {

[[noreturn]] void Reject(std::string_view what, std::string_view word) {
    throw std::runtime_error(fmt::format("Unknown {} \"{}\" in a document", what, word));
}

/// The enumerator whose place `word` has among `words`.
template <class Enum>
Enum OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    // The place in the list becomes the enumerator's value, so the words must follow the order of
    // the enum: "centre" is at place 4, which is Anchor::Centre. Reordering either one alone would
    // silently change meanings.
    const auto found = std::ranges::find(words, word);
    if (found == words.end()) Reject("value", word);
    return static_cast<Enum>(found - words.begin());
}

Anchor ReadAnchor(std::string_view word) {
    return OneOf<Anchor>(
        word, {"bottom-left", "bottom", "bottom-right", "left", "centre", "right", "top-left", "top", "top-right"});
}

Color ReadColor(std::string_view word) {
    const std::optional<Color> color = ParseColor(word);
    if (!color) Reject("colour", word);
    return *color;
}

/// Up to four numbers; a single one stands for all.
Vec4 ReadNumbers(const std::string& text) {
    std::istringstream stream(text);
    Vec4 numbers(0);
    int count = 0;
    // "8" gives 8, 8, 8, 8, but "8 4" gives 8, 4, 0, 0. An empty text or a trailing space is
    // rejected, since the stream isn't at its end yet and no number follows. Anything after the
    // fourth number is not read.
    while (count < 4 && !stream.eof()) {
        if (!(stream >> numbers[count++])) Reject("number", text);
    }
    return count == 1 ? Vec4(numbers.x) : numbers;
}

/// An element's attributes over those of its styles. Each is taken once, so that the misspelt ones are left over.
class Attributes {
public:
    explicit Attributes(const pugi::xml_node& element) {
        // Later classes overwrite earlier ones, and the element's own attributes, merged last,
        // overwrite them all.
        for (const std::string& name : Split(element.attribute("class").value(), ' ')) {
            // A missing class attribute or a double space yields empty names.
            if (name.empty()) continue;
            // Styles are looked up only among the direct children of the document's root element.
            const pugi::xml_node style =
                element.root().first_child().find_child_by_attribute("style", "class", name.c_str());
            if (!style) Reject("class", name);
            Merge(style);
        }
        Merge(element);
        // Both the styles and the element bring this attribute along, and nothing takes it later,
        // so it would count as a leftover.
        values_.erase("class");
    }

    std::optional<std::string> Take(const char* name) {
        auto entry = values_.extract(name);
        return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
    }

    std::optional<Vec4> TakeNumbers(const char* name) {
        const auto text = Take(name);
        return text ? std::optional(ReadNumbers(*text)) : std::nullopt;
    }

    void RejectLeftovers() const {
        if (!values_.empty()) Reject("attribute", values_.begin()->first);
    }

private:
    void Merge(const pugi::xml_node& node) {
        for (const pugi::xml_attribute& attribute : node.attributes()) values_[attribute.name()] = attribute.value();
    }

    std::map<std::string, std::string> values_;
};

/// The widget, and the label that holds its text if it can have any.
std::pair<Widget*, Label*> Create(Widget& parent, std::string_view kind, const std::string& name) {
    if (kind == "box") return {&parent.AddWidget<Picture>(name), nullptr};
    if (kind == "label") {
        Label& label = parent.AddLabel(name);
        return {&label, &label};
    }
    if (kind == "button") {
        Button& button = parent.AddButton(name);
        // The caption is a child of the button, yet it is returned as the label, so text
        // attributes written on the button reach it.
        return {&button, &button.AddLabel("caption").Fill(8, 4, 8, 4)};
    }
    if (kind != "text-field" && kind != "integer-field") Reject("element", kind);
    TextField& field = kind == "text-field" ? parent.AddWidget<TextField>(name) : parent.AddWidget<IntegerField>(name);
    return {&field, &field.TextLabel()};
}

// Reads an anchor and an optional offset: "top 0 -20" is the top anchor moved by (0, -20), while
// "top 10" moves by 10 on both axes, as a single number stands for all. Docking also sets the
// widget's pivot to the same anchor.
void ApplyPosition(Widget& widget, const std::string& text, bool docked) {
    const std::size_t space = text.find(' ');
    const Anchor anchor = ReadAnchor(text.substr(0, space));
    const Vec4 offset = space == std::string::npos ? Vec4(0) : ReadNumbers(text.substr(space + 1));
    if (docked) widget.Pivoted(anchor);
    widget.At(anchor, offset.x, offset.y);
}

void ApplyPlacement(Widget& widget, Attributes& attributes) {
    if (const auto frame = attributes.Take("frame")) {
        widget.Within(OneOf<Frame>(*frame, {"parent", "column", "safe-area", "screen"}));
    }
    if (const auto at = attributes.Take("at")) ApplyPosition(widget, *at, false);
    if (const auto dock = attributes.Take("dock")) ApplyPosition(widget, *dock, true);
    if (const auto width = attributes.TakeNumbers("width")) widget.Wide(width->x);
    if (const auto height = attributes.TakeNumbers("height")) widget.Tall(height->x);
    if (const auto margins = attributes.TakeNumbers("fill"))
        widget.Fill(margins->x, margins->y, margins->z, margins->w);
    if (const auto margins = attributes.TakeNumbers("fill-x")) widget.FillX(margins->x, margins->y);
    // Spacing, padding and align are taken only along with a flow; without one they are left over
    // and the element is rejected.
    if (const auto flow = attributes.Take("flow")) {
        widget.Arranged({.flow = OneOf<Flow>(*flow, {"row", "column"}),
                         .spacing = attributes.TakeNumbers("spacing").value_or(Vec4(0)),
                         .padding = attributes.TakeNumbers("padding").value_or(Vec4(0)),
                         .align = ReadAnchor(attributes.Take("align").value_or("centre"))});
    }
}

void ApplySurface(Picture& picture, Attributes& attributes) {
    if (const auto background = attributes.Take("background")) picture.Tinted(ReadColor(*background)).solid = true;
    if (const auto radius = attributes.TakeNumbers("radius")) picture.Clipped(radius->x);
    // The words stand in the order of false and true, 0 and 1.
    if (const auto blocking = attributes.Take("blocking")) picture.Blocking(OneOf<bool>(*blocking, {"false", "true"}));
}

void ApplyText(Label& label, Attributes& attributes) {
    if (const auto size = attributes.TakeNumbers("font-size")) label.FontSized(size->x);
    if (const auto color = attributes.Take("color")) label.Tinted(ReadColor(*color));
    if (const auto align = attributes.Take("text-align"))
        label.Aligned(OneOf<TextAlign>(*align, {"left", "centre", "right"}));
    if (const auto text = attributes.Take("text")) label.SetText(*text);
}

void BuildChildren(Widget& parent, const pugi::xml_node& node) {
    for (const pugi::xml_node& element : node.children()) {
        const std::string kind = element.name();
        // Attributes reads styles by itself, so they make no widget.
        if (kind == "style") continue;
        Attributes attributes(element);
        // The name falls back to the element's kind and becomes the tag; "object" can give the
        // scene object a different name.
        const std::string name = attributes.Take("name").value_or(kind);
        const auto [widget, label] = Create(parent, kind, attributes.Take("object").value_or(name));
        widget->Object().tag = name;
        ApplyPlacement(*widget, attributes);
        // On a widget that is no Picture, surface attributes stay untaken and are rejected below.
        if (auto* picture = dynamic_cast<Picture*>(widget)) ApplySurface(*picture, attributes);
        if (label) ApplyText(*label, attributes);
        // Has to follow every Take for this element, or valid attributes would be rejected too.
        attributes.RejectLeftovers();
        BuildChildren(*widget, element);
    }
}

}  // namespace

void Build(Widget& parent, std::string_view xml) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(fmt::format("Malformed document at byte {}: {}", result.offset, result.description()));
    }
    // The root element itself makes no widget; it only holds the styles and the top-level
    // elements.
    BuildChildren(parent, document.document_element());
}

void Load(Widget& parent, std::string_view path) {
    // The path goes without folder or extension: "menu" reads documents/menu.xml.
    Build(parent, Files::ReadAsset(fmt::format("documents/{}.xml", path)));
}

}  // namespace Engine::Document
