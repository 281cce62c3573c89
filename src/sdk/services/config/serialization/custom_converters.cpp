#include "sdk/services/config/serialization/custom_converters.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "sdk/services/config/serialization/plain_converters.hpp"
#include "sdk/services/foundation/value_types.hpp"

namespace Tavrin::Sdk::Configuration {
namespace {

using Engine::Color;

// Each overload calls `visit(name, component)` in the order of writing.

void ForEachComponent(Color& c, auto visit) { visit("r", c.r), visit("g", c.g), visit("b", c.b), visit("a", c.a); }
void ForEachComponent(Color32& c, auto visit) { visit("r", c.r), visit("g", c.g), visit("b", c.b), visit("a", c.a); }

void ForEachComponent(Engine::Rect& r, auto visit) {
    visit("x", r.x), visit("y", r.y), visit("w", r.width), visit("h", r.height);
}

void ForEachComponent(RectInt& r, auto visit) {
    visit("x", r.x), visit("y", r.y), visit("w", r.width), visit("h", r.height);
}

void ForEachComponent(RectOffset& m, auto visit) {
    visit("top", m.top), visit("bottom", m.bottom), visit("right", m.right), visit("left", m.left);
}

template <glm::length_t kLength, class Component>
void ForEachComponent(glm::vec<kLength, Component>& vector, auto visit) {
    constexpr std::array kNames = {"x", "y", "z", "w"};
    for (glm::length_t i = 0; i < kLength; ++i) visit(kNames[i], vector[i]);
}

template <class Component>
bool ReadComponent(const Json& json, Component& component) {
    return NumberConverter<Component>::Read(json, component);
}

// A byte keeps the low eight bits of any 32-bit integer.
bool ReadComponent(const Json& json, std::uint8_t& component) {
    int number = 0;
    if (!NumberConverter<int>::Read(json, number)) return false;
    component = static_cast<std::uint8_t>(number);
    return true;
}

template <class T>
struct ComponentsConverter {
    static bool Read(const Json& json, T& value) {
        if (!json.is_object()) return false;
        T read = value;
        bool fits = true;
        ForEachComponent(read, [&](const char* name, auto& component) {
            const auto member = json.find(name);
            if (member != json.end() && !member->is_null() && !ReadComponent(*member, component)) fits = false;
        });
        if (fits) value = read;
        return fits;
    }

    static Json Write(T value) {
        Json json;
        ForEachComponent(value, [&](const char* name, auto component) { json[name] = component; });
        return json;
    }
};

std::optional<Color32> ParseHtmlColor(std::string text) {
    if (text.size() == 7) text += "FF";
    if (text.size() != 9 || text.front() != '#') return std::nullopt;
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    const auto byte = [rgba](int shift) { return static_cast<std::uint8_t>(rgba >> shift); };
    return Color32{byte(24), byte(16), byte(8), byte(0)};
}

struct Color32Converter {
    static bool Read(const Json& json, Color32& value) {
        if (!json.is_string()) return ComponentsConverter<Color32>::Read(json, value);
        const auto parsed = ParseHtmlColor(json.get<std::string>());
        if (parsed) value = *parsed;
        return parsed.has_value();
    }

    static Json Write(const Color32& c) { return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a); }
};

struct ColorConverter {
    static bool Read(const Json& json, Color& value) {
        if (!json.is_string()) return ComponentsConverter<Color>::Read(json, value);
        Color32 c;
        if (!Color32Converter::Read(json, c)) return false;
        value = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        return true;
    }

    static Json Write(const Color& c) {
        const auto byte = [](float v) {
            return static_cast<std::uint8_t>(std::lrint(std::clamp(v, 0.0f, 1.0f) * 255));
        };
        return Color32Converter::Write({byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
};

struct AssetReferenceConverter {
    static bool Read(const Json& json, AssetReference& value) { return TextConverter::Read(json, value.assetGuid); }
    static Json Write(const AssetReference& value) { return value.assetGuid; }
};

template <class T>
JsonConverter ByComponents() {
    return JsonConverter::For<T, ComponentsConverter<T>>();
}

}  // namespace

std::vector<JsonConverter> CustomConverters::All() {
    return {JsonConverter::For<AssetReference, AssetReferenceConverter>(),
            JsonConverter::For<Color, ColorConverter>(),
            JsonConverter::For<Color32, Color32Converter>(),
            ByComponents<Engine::Vec2>(),
            ByComponents<Engine::Vec3>(),
            ByComponents<Engine::Vec4>(),
            ByComponents<glm::ivec2>(),
            ByComponents<glm::ivec3>(),
            ByComponents<Engine::Rect>(),
            ByComponents<RectInt>(),
            ByComponents<RectOffset>()};
}

}  // namespace Tavrin::Sdk::Configuration
