/*
 * Builds the mesh of a bare or gloved right hand at rest and binds its vertices to the hand
 * skeleton. HandSkin colours the flesh, then adds nails, hems, studs and what the wrist wears;
 * ArmSkin puts a sleeve on that and keeps the result for each gender and glove. Patterns are laid
 * on by cutting a region out of the mesh and appending it with another surface, so the order of
 * the layers matters. Pieces are modelled in the space of the resting hand, and the bone or
 * binding given with each decides how it moves later.
 */
#include "art/people/hand_skin.hpp"

#include <map>

#include "art/geometry/mesh_builder.hpp"
#include "art/people/glove_design.hpp"
#include "art/people/hand_anatomy.hpp"
#include "art/people/wardrobe.hpp"
#include "art/wheels/wheel_pieces.hpp"

namespace Art {
namespace {

// The edge of the bare skin in PaintedHand and the rings of AddFingerHems both use this, so the
// hem stays on the edge.
constexpr float kFingerlessReach = 0.2f;

// Every vertex maps onto the line y = 0, so its reach alone decides whether it falls in the
// rectangle. The -1 and 1 only have to lie on either side of that line.
Stencil BandStencil(float from, float to) {
    return {{{from, -1}, {to, -1}, {to, 1}, {from, 1}},
            [](const Vertex& vertex) { return Vec3(ReachAlongDigit(vertex.position), 0, 0); }};
}

// Outlines are drawn in x and z, looking down on the back of the hand. The third value is 1 at y =
// -0.02 and falls towards the back: y = 0.08 gives 0.6.
Stencil BackStencil(const Outline& outline) {
    return {outline, [](const Vertex& vertex) {
                return Vec3(vertex.position.x, vertex.position.z, 1 - (vertex.position.y + 0.02f) * 4);
            }};
}

void Repaint(MeshBuilder& mesh, const Stencil& stencil, const Surface& surface) {
    mesh.Append(mesh.Cut(stencil).EditVertices([&](Vertex& vertex) { vertex.surface = surface; }));
}

/// Bakes a warm shade into the sides of the fingers, which keeps them apart to the eye when they lie side by side.
void ShadeBetweenFingers(Vertex& vertex) {
    const int digit = NearestDigit(vertex.position);
    if (digit == kThumb) return;
    // Positive on the side away from the thumb, because the cross product is +x for a finger along
    // +z.
    const float sideways = glm::dot(vertex.normal, glm::cross(Vec3(0, 1, 0), Digits()[digit].Direction()));
    // The first finger's thumb side and the last finger's outer side have no finger beside them
    // and stay unshaded.
    const bool facesNeighbour = sideways > 0 ? digit < kDigitCount - 1 : digit > 1;
    // Normals less than 0.3 sideways get no shade, and it fades in around the finger's root so
    // that no edge shows on the palm.
    const float shade = facesNeighbour * glm::smoothstep(0.3f, 1.0f, std::abs(sideways)) *
                        glm::smoothstep(-0.06f, 0.08f, ReachAlongDigit(vertex.position));
    Color& color = vertex.surface.color;
    // Green and blue lose more than red, which makes the shade warm: white at full shade becomes
    // 0.8, 0.66, 0.66.
    color = {color.r * (1 - 0.2f * shade), color.g * (1 - 0.34f * shade), color.b * (1 - 0.34f * shade), 1};
}

MeshPtr PaintedHand(Gender gender, const GloveDesign& glove) {
    const Surface& skin = WardrobeOf(gender).skin;
    MeshBuilder mesh;
    // Without a finish of its own the glove leaves the whole hand in skin.
    mesh.Append(HandFlesh(gender)).EditVertices([&](Vertex& vertex) { vertex.surface = glove.finish.value_or(skin); });
    for (const GloveDesign::Patch& patch : glove.patches) Repaint(mesh, BackStencil(patch.outline), patch.finish);
    for (const GloveDesign::Band& band : glove.bands) Repaint(mesh, BandStencil(band.from, band.to), band.finish);
    // Has to follow the patches and bands, so that it also replaces what they painted on the bared
    // fingers.
    if (glove.fingerless) Repaint(mesh, BandStencil(kFingerlessReach, 1), skin);
    // Shading comes last because it scales the colour that is there; a later Repaint would wipe it
    // out.
    return mesh.EditVertices(ShadeBetweenFingers).Build();
}

/// Draws in a frame whose y axis runs from the wrist to the elbow, as oval as the arm is.
void AlongArm(MeshBuilder& mesh, Gender gender, const MeshBuilder::Shapes& shapes) {
    const float girth = HandGirth(gender);
    // The turn of -90 degrees about x takes +y to -z, away from the fingers. Lengths along the arm
    // keep scale 1, so only thickness depends on the gender.
    mesh.At(Vec3(0), {-90, 0, 0}, {girth * 1.16f, 1, girth}, shapes);
}

/// A band round the arm with rounded edges.
void AddCuff(MeshBuilder& mesh, float from, float to, float fromRadius, float toRadius) {
    constexpr float kEdge = 0.028f;
    // Pairs of radius and height. The length must exceed four edges, 0.112, or the straight part
    // would fold back on itself; the shortest cuff here is 0.14 long.
    mesh.Lathe({{0.1f, from},
                {fromRadius - kEdge, from},
                {fromRadius, from + kEdge},
                {fromRadius, from + 2 * kEdge},
                {toRadius, to - 2 * kEdge},
                {toRadius, to - kEdge},
                {toRadius - kEdge, to},
                {0, to}},
               18);
}

void AddWristwear(MeshBuilder& mesh, Gender gender) {
    const Wardrobe& wardrobe = WardrobeOf(gender);
    if (gender == Gender::Female) {
        // Fourteen beads on this circle have centres about 0.073 apart, less than their width of
        // 0.078, so they form a closed string.
        mesh.Use(wardrobe.jewellery).Around({0, 1, 0}, 14, [&] { mesh.Sphere({0.165f, 0.22f, 0}, 0.039f, 6); });
        return;
    }
    AddCuff(mesh.Use(wardrobe.cap), 0.16f, 0.3f, 0.172f, 0.182f);
    // Sits at the middle of the band and reaches out to 0.186, just beyond the band's surface.
    mesh.Use(wardrobe.stripe).Torus({0, 0.23f, 0}, 0.166f, 0.02f, 18, 6);
}

void AddSleeve(MeshBuilder& mesh, const Wardrobe& wardrobe) {
    // Starts at 0.42, inside the glove's cuff, which ends at 0.46, or the shirt's, which ends at
    // 0.6. Either way the open end is covered. The uneven radii after that make folds.
    mesh.Use(wardrobe.jacket)
        .Lathe({{0.2f, 0.42f},
                {0.205f, 0.54f},
                {0.225f, 0.56f},
                {0.252f, 0.62f},
                {0.256f, 0.7f},
                {0.238f, 0.78f},
                {0.266f, 0.88f},
                {0.252f, 0.98f},
                {0.266f, 1.1f},
                {0.28f, 1.7f},
                {0.29f, 3.0f},
                {0.29f, 4.6f},
                {0.22f, 4.85f},
                {0, 4.95f}},
               18);
}

void AddNails(Skin& skin, Gender gender) {
    for (int digit = 0; digit < kDigitCount; ++digit) {
        const Limb tip = Digits()[digit].Segment(kDigitSegments - 1, gender);
        const Vec3 radii = tip.toRadius * Vec3(0.7f, 0.36f, gender == Gender::Female ? 1.2f : 0.85f);
        MeshBuilder nail;
        nail.Use(WardrobeOf(gender).nails).At(tip.to, {0, Digits()[digit].splay, 0}, [&] {
            // Centred 0.76 of the tip's radius up and 0.36 thick above that, the nail stands 0.12
            // of the radius proud of the fingertip.
            nail.Ellipsoid({0, tip.toRadius * 0.76f, -0.012f}, radii, 8);
        });
        // Tied to the last segment alone, so the nail stays stiff. That is why each digit has a
        // builder of its own.
        skin.Add(*nail.Build(), DigitBone(digit, kDigitSegments - 1));
    }
}

void AddFingerHems(Skin& skin, Gender gender, const Surface& hem) {
    for (int index = 0; index < kDigitCount; ++index) {
        const Digit& digit = Digits()[index];
        // The thumb's hem is measured from its second joint, the fingers' from the root.
        const int segment = index == kThumb ? 1 : 0;
        MeshBuilder ring;
        ring.Use(hem).Within(
            FrameAlong(digit.Joint(segment) + digit.Direction() * kFingerlessReach, digit.Direction()),
            [&] { ring.Torus(Vec3(0), digit.Segment(segment, gender).toRadius - 0.002f, 0.015f, 10, 4); });
        // Bound point by point like the flesh under it, so that the ring bends together with the
        // skin.
        skin.Add(*ring.Build(), BindToHand);
    }
}

void AddStuds(Skin& skin, Gender gender, const GloveDesign& glove) {
    MeshBuilder studs;
    studs.Use(glove.studFinish);
    for (int finger = 1; finger < kDigitCount; ++finger) {
        const Limb base = Digits()[finger].Segment(0, gender);
        const Vec3 knuckle = base.from + Vec3(0, base.fromRadius * 1.1f, -0.045f);
        // If none of the three kinds matches, the mesh stays empty and adds nothing to the skin.
        if (glove.studs == KnuckleStud::Pad) studs.Ellipsoid(knuckle, {0.062f, 0.04f, 0.075f}, 8);
        if (glove.studs == KnuckleStud::Spike)
            studs.Cylinder(knuckle - Vec3(0, 0.01f, 0), knuckle + Vec3(0, 0.11f, 0.02f), 0.05f, 0, 8);
        if (glove.studs == KnuckleStud::Gem) studs.At(knuckle, {90, 0, 0}, [&] { AddGem(studs, Vec3(0), 0.066f); });
    }
    // The studs stay on the back of the hand when the fingers curl.
    skin.Add(*studs.Build(), kPalmBone);
}

}  // namespace

Skin HandSkin(Gender gender, int glove) {
    // The number must be an index into GloveDesigns.
    const GloveDesign& design = GloveDesigns().at(glove);
    Skin skin;
    skin.Add(*PaintedHand(gender, design), BindToHand);
    // A design without a finish counts as the bare hand, whose nails show as they do in a
    // fingerless glove.
    if (!design.finish || design.fingerless) AddNails(skin, gender);
    if (design.fingerless) AddFingerHems(skin, gender, design.cuff);
    AddStuds(skin, gender, design);

    MeshBuilder wrist;
    AlongArm(wrist, gender, [&] {
        if (design.finish) {
            AddCuff(wrist.Use(design.cuff), 0.14f, 0.46f, 0.185f, 0.245f);
        } else {
            AddWristwear(wrist, gender);
            AddCuff(wrist.Use(WardrobeOf(gender).shirt), 0.38f, 0.6f, 0.205f, 0.22f);
        }
    });
    skin.Add(*wrist.Build(), kForearmBone);
    return skin;
}

const Skin& ArmSkin(Gender gender, int glove) {
    // Adding to a map leaves its other entries in place, so references handed out earlier stay
    // valid.
    static std::map<std::pair<Gender, int>, Skin> arms;
    if (const auto made = arms.find({gender, glove}); made != arms.end()) return made->second;

    Skin arm = HandSkin(gender, glove);
    MeshBuilder sleeve;
    AlongArm(sleeve, gender, [&] { AddSleeve(sleeve, WardrobeOf(gender)); });
    // AlongArm has already put the sleeve in the hand's space, where it runs along -z. The stripe
    // ends at -5, past the sleeve's end at 4.95, so it covers the full length.
    Repaint(sleeve, BackStencil({{-0.17f, -0.64f}, {-0.06f, -0.64f}, {-0.06f, -5}, {-0.17f, -5}}),
            WardrobeOf(gender).stripe);
    arm.Add(*sleeve.Build(), kForearmBone);
    return arms[{gender, glove}] = std::move(arm);
}

}  // namespace Art
