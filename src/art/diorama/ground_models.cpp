// The floating plots, and what lies flat on them.

#include "art/diorama/diorama_plan.hpp"
#include "art/diorama/models.hpp"

namespace Art::DioramaModels {
namespace {

// Layers and the flat discs share this count so that their rims meet corner to corner. It also
// gives each of the fifteen drips in a hem eight columns.
constexpr int kSides = 120;

/// A lathe whose radius and height wander a little, in the same way for every ring, so that layers fit together.
void Layer(MeshBuilder& mesh, const std::vector<Vec2>& profile, float wander, float drip = 0) {
    const int last = static_cast<int>(profile.size()) - 1;
    mesh.Grid(kSides, last, [&](int column, int ring) {
        const float turn = 2 * kPi * column / kSides;
        const Vec3 out(std::cos(turn), 0, std::sin(turn));
        // Whole multiples of the turn bring the last column back to the first, so the seam closes.
        // The sum of sines stays within 1.6, so a wander of 0.05 moves the rim by 8% at most.
        const float radius = profile[ring].x * (1 + wander * (std::sin(3 * turn + 1) + 0.6f * std::sin(5 * turn)));
        // Just the first two rings sag, and by the same amount, which keeps the shape of the hem.
        // A profile with a drip must therefore start at its lower edge.
        const float sag = ring <= 1 ? drip * std::sin(15 * turn) : 0;
        const Vec2 along = profile[std::min(ring + 1, last)] - profile[std::max(ring - 1, 0)];
        // The normal is the profile's direction turned by a quarter: rising gives outwards, and
        // running inwards gives up. Profiles must therefore be listed from the bottom or outer
        // edge towards the top or middle, or they are lit inside out.
        return SurfacePoint{out * radius + kUp * (profile[ring].y + sag), out * along.y - kUp * along.x};
    });
}

/// Bands of soil that taper to a point, with stones caught in them.
void Bedrock(MeshBuilder& mesh, Color color) {
    constexpr float kR = kDioramaRadius;
    constexpr float kWander = 0.008f;
    // Each band below starts higher than the foot of the one before it, -1.2 against -1.3 for the
    // second, so that the joints stay covered while the wander grows towards the tip.
    Layer(mesh.Use(Toy(color.Lighter(0.12f))), {{kR - 0.4f, -1.3f}, {kR - 0.15f, -1.15f}, {kR - 0.1f, -0.2f}}, kWander);
    Layer(mesh.Use(Toy(color)), {{kR - 1, -2.3f}, {kR - 0.55f, -2.05f}, {kR - 0.35f, -1.2f}}, 2 * kWander);
    Layer(mesh.Use(Toy(color.Darker(0.12f))), {{kR - 2, -3.5f}, {kR - 1.4f, -3.15f}, {kR - 0.9f, -2.1f}}, 3 * kWander);
    Layer(mesh.Use(Toy(color.Darker(0.24f))), {{0, -6.4f}, {1, -5.9f}, {2.3f, -4.7f}, {kR - 1.8f, -3.2f}}, 5 * kWander);
    mesh.Use(Toy(Lerp(kStone, color, 0.35f)));
    for (int stone = 0; stone < 17; ++stone) {
        const bool low = stone % 3 == 0;
        const Vec2 out = OnCircle(137.5f * stone) * (low ? kR - 0.62f : kR - 0.3f);
        mesh.Pebble({out.x, low ? -1.75f : -0.9f, out.y}, Vec3(0.24f, 0.15f, 0.24f) * (1 + 0.25f * (stone % 2)), 0.8f,
                    8);
    }
}

/// The plot's top, which hangs over the edge like icing.
void Turf(MeshBuilder& mesh, Color color) {
    constexpr float kR = kDioramaRadius;
    mesh.Use({color});
    Layer(mesh, {{kR - 0.15f, -0.58f}, {kR + 0.06f, -0.48f}, {kR + 0.1f, -0.2f}, {kR, -0.05f}, {kR - 0.2f, 0}}, 0,
          0.09f);
    mesh.Lathe({{kR - 0.19f, 0}, {0, 0}}, kSides);
}

void Sea(MeshBuilder& mesh, Color color) {
    constexpr float kR = kDioramaRadius;
    mesh.Use(Toy(color.Darker(0.1f), 0.4f)).Lathe({{kR - 0.2f, -0.8f}, {kR, -0.72f}, {kR + 0.04f, -0.15f}}, kSides);
    mesh.Use(Toy(color.Lighter(0.6f))).Lathe({{kR + 0.04f, -0.15f}, {kR, -0.04f}, {kR - 0.12f, 0}}, kSides);
    mesh.Use(Toy(color)).Lathe({{kR - 0.12f, 0}, {0, 0}}, kSides);
}

/// A low rounded rise of radius 1.
void Patch(MeshBuilder& mesh, Color color) { Layer(mesh.Use({color}), {{1, 0}, {0.97f, 0.012f}, {0, 0.012f}}, 0.05f); }

/// Of radius 1, with a flat top 0.1 high.
void Bank(MeshBuilder& mesh, Color color) {
    // The points at 0.83 and 0.8 share a height, so the normal at 0.8 is already upright and the
    // shading of the edge does not spread over the top.
    Layer(mesh.Use({color}), {{1, 0}, {0.95f, 0.05f}, {0.89f, 0.087f}, {0.83f, 0.1f}, {0.8f, 0.1f}, {0, 0.1f}}, 0.05f);
}

void Dune(MeshBuilder& mesh, Color color) {
    Layer(mesh.Use({color}), {{1, 0}, {0.75f, 0.1f}, {0.5f, 0.26f}, {0.25f, 0.37f}, {0, 0.4f}}, 0.07f);
}

void Ripple(MeshBuilder& mesh, Color color) {
    // Two full waves over a length of 1, lifted by the tube's radius so that it rests on y = 0.
    const auto wave = [](float t) { return Vec3(t - 0.5f, 0.03f, 0.07f * std::sin(4 * kPi * t)); };
    mesh.Use(Toy(color)).Tube(SamplePath(16, wave), 0.03f, 5);
}

void Pond(MeshBuilder& mesh, Color color) {
    // All three rings need the same wander to fit. The water's edge at 0.98 slips under the sand,
    // which is 0.025 high there, and the shallows meet the deep part at exactly 0.8.
    Layer(mesh.Use({kSand.Lighter(0.25f)}), {{1.16f, 0}, {1.1f, 0.035f}, {1, 0.035f}, {0.96f, 0.015f}}, 0.07f);
    Layer(mesh.Use(Toy(color.Lighter(0.3f))), {{0.98f, 0.02f}, {0.8f, 0.02f}}, 0.07f);
    Layer(mesh.Use(Toy(color)), {{0.8f, 0.02f}, {0, 0.02f}}, 0.07f);
}

/// Stepping stones that wind away along z.
void Path(MeshBuilder& mesh, Color color) {
    mesh.Use({color});
    for (int stone = 0; stone < 6; ++stone) {
        const Vec3 place(0.25f * std::sin(1.1f * stone), 0, 0.52f * stone);
        mesh.Pebble(place, Vec3(0.26f + 0.05f * (stone % 2), 0.05f, 0.19f), 0.7f, 10);
    }
}

void Tuft(MeshBuilder& mesh, Color color) {
    mesh.Use(Toy(color)).Around(kUp, 4, [&] { mesh.Cylinder({0.04f, 0, 0}, {0.15f, 0.3f, 0}, 0.05f, 0, 4); });
}

constexpr Model kModels[] = {{"bedrock", Bedrock}, {"turf", Turf}, {"sea", Sea},       {"patch", Patch},
                             {"bank", Bank},       {"dune", Dune}, {"ripple", Ripple}, {"pond", Pond},
                             {"path", Path},       {"tuft", Tuft}};

}  // namespace

std::span<const Model> GroundModels() { return kModels; }

}  // namespace Art::DioramaModels
