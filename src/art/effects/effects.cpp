/*
 * Turns the effect descriptions in a JSON file into particle emitters in the scene. The file is
 * read once, on the first request for an effect or for the list of ids, and each of its rows
 * becomes a `ParticleStyle` through the `Read` overload that fits the member's type. `BuildEffect`
 * then looks up the styles by id and adds one emitter for each layer.
 */
#include "art/effects/effects.hpp"

#include <map>

#include "art/effects/particle_pictures.hpp"
#include "engine/storage/data_node.hpp"

namespace Art {
namespace {

void ReadPicture(const DataNode& node, ParticleStyle& style) {
    constexpr int kEngineShapes = 4;
    // The names must stay in the order of `ParticleShape` and then of `ParticlePicture`: "ring"
    // has index 6 and becomes picture 6 - 4 = 2.
    const int index = node.AsEnum<int>({"glow", "disc", "square", "sparkle", "star", "puff", "ring", "balloon"});
    if (index < kEngineShapes) {
        style.shape = static_cast<ParticleShape>(index);
    } else {
        style.texture = ParticleTexture(static_cast<ParticlePicture>(index - kEngineShapes));
    }
}

// Serves the types that `DataNode` converts by itself. For the types below, the plain overloads
// win over this template.
template <class T>
void Read(const DataNode& node, T& member) {
    member = node.As<T>();
}

void Read(const DataNode& node, std::vector<Color>& palette) { palette = node.AsList<Color>(); }

void Read(const DataNode& node, ParticleRange& range) {
    // A single number stands for a range without width: 3 gives 3 to 3, while a pair gives its two
    // ends.
    const Vec2 ends = node.IsNumber() ? Vec2(node.As<float>()) : node.As<Vec2>();
    range = {ends.x, ends.y};
}

void Read(const DataNode& node, Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Vec2& key : node.AsList<Vec2>()) keys.push_back({key.x, key.y});
    curve = Curve(std::move(keys));
}

/// A layer's members are those of `ParticleStyle`, and `picture`.
ParticleStyle ReadLayer(const DataNode& row) {
    ParticleStyle style;
    ReadPicture(row["picture"], style);
    // A key that is absent leaves the default of `ParticleStyle` in place.
    const auto read = [&](const char* key, auto& member) {
        if (row.Has(key)) Read(row[key], member);
    };
    read("burst", style.burst);
    read("rate", style.rate);
    read("duration", style.duration);
    read("looping", style.looping);
    read("lifetime", style.lifetime);
    read("area", style.area);
    read("ring", style.ring);
    read("direction", style.direction);
    read("spread", style.spread);
    read("speed", style.speed);
    read("drag", style.drag);
    read("gravity", style.gravity);
    read("sway", style.sway);
    read("followsEmitter", style.followsEmitter);
    read("color", style.color);
    read("palette", style.palette);
    read("size", style.size);
    read("aspect", style.aspect);
    read("angle", style.angle);
    read("spin", style.spin);
    read("tumble", style.tumble);
    read("streak", style.streak);
    read("sizeOverLife", style.sizeOverLife);
    read("alphaOverLife", style.alphaOverLife);
    if (style.burst <= 0 && style.rate <= 0) row.Fail("needs a burst or a rate");
    return style;
}

const std::map<std::string, std::vector<ParticleStyle>>& Presets() {
    // If reading throws, the static stays uninitialised and the next call tries again.
    static const auto presets = [] {
        std::map<std::string, std::vector<ParticleStyle>> read;
        const DataNode file = DataNode::Load("effects/effects.json");
        for (const std::string& id : file.Keys()) {
            read[id] = file[id].ReadRows(ReadLayer);
            // `BuildEffect` takes the front layer without asking whether there is one.
            if (read[id].empty()) file[id].Fail("needs a layer");
        }
        return read;
    }();
    return presets;
}

}  // namespace

Effect BuildEffect(SceneObject& parent, const std::string& id, Vec3 position) {
    const auto preset = Presets().find(id);
    // Checked before anything is added, so an unknown id leaves `parent` unchanged.
    if (preset == Presets().end()) throw std::invalid_argument("There is no effect \"" + id + "\"");

    SceneObject& object = parent.AddChild(id, position);
    Effect effect;
    for (const ParticleStyle& style : preset->second) {
        // The first emitter sits on the effect's own object and the others on children of it, so
        // that moving the object takes all the layers along.
        effect.layers.emplace_back(
            (effect.layers.empty() ? object : object.AddChild("layer")).Add<ParticleEmitter>(style));
    }
    effect.emitter = effect.layers.front();
    return effect;
}

std::vector<std::string> EffectIds() {
    std::vector<std::string> ids;
    // The map is ordered by key, so the ids come out sorted.
    for (const auto& [id, layers] : Presets()) ids.push_back(id);
    return ids;
}

}  // namespace Art
