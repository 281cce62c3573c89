/*
 * Pictures four particle styles side by side, all from the same camera and at the same moment. The
 * local `add` starts an emitter at a given height and leaves the style as the one thing that
 * differs in kind between the cells.
 */
#include "engine/particles/particle_emitter.hpp"
#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

const Family kParticles("particles", "What an emitter can throw out", [] {
    Sheet sheet("particles", {.columns = 4, .cellWidth = 300, .cellHeight = 360});
    // The camera looks level at height 2, so an emitter at 0 throws up from below the middle and
    // one at 2 sits in it.
    const auto add = [&](const std::string& label, float height, const ParticleStyle& style) {
        sheet.Add(
            label,
            [&](SceneObject& stage) { stage.AddChild("Effect", kUp * height).Add<ParticleEmitter>(style).Play(); },
            {.fieldOfView = 45, .eye = Vec3(0, 2, -8), .lookAt = {0, 2, 0}, .sky = true, .seconds = 0.7f});
    };
    // The shortest life of 1.5 s outlasts the 0.7 s of the shot, so the whole burst is still in
    // the air.
    add("confetti", 0,
        {.burst = 120,
         .lifetime = {1.5f, 2.5f},
         .spread = 35,
         .speed = {5, 13},
         .drag = 2,
         .gravity = 5,
         .sway = 0.2f,
         .shape = ParticleShape::Square,
         .palette = {Color::Hex(0xff4060), Color::Hex(0xffd030), Color::Hex(0x30d070), Color::Hex(0xa050ff)},
         .size = {0.14f, 0.22f},
         .angle = {0, 360},
         .spin = {-200, 200},
         .tumble = {300, 700}});
    add("smoke", 0,
        {.rate = 40,
         .looping = true,
         .spread = 15,
         .speed = {4, 6},
         .color = Color::Hex(0x707888, 0.7f),
         .size = {1, 1.6f},
         .sizeOverLife = Curve::Linear(0.3f, 1.6f)});
    add("sparkles", 2,
        {.burst = 40,
         .lifetime = {1, 1.5f},
         .spread = 180,
         .speed = {3, 8},
         .drag = 3,
         .shape = ParticleShape::Sparkle,
         .color = Color::Hex(0xffc820),
         .size = {0.3f, 0.7f}});
    // Flies towards the camera, which stands at z = -8. At 200 a second and 0.4 s of life, about
    // 80 lines exist at once, each travelling 30 * 0.4 = 12.
    add("speed lines", 2,
        {.rate = 200,
         .looping = true,
         .lifetime = 0.4f,
         .area = {1, 1, 10},
         .ring = 1.8f,
         .direction = -kForward,
         .speed = 30,
         .shape = ParticleShape::Disc,
         .size = 0.04f,
         .streak = 0.06f});
    sheet.Save();
});

}  // namespace
}  // namespace Gallery
