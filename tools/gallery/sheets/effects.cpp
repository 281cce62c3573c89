/*
 * Pictures each particle effect twice, early and late, in neighbouring cells. The effect's id
 * decides the times, the camera's height and distance and a few settings, and the sheet runs the
 * scene up to the chosen time before it takes the picture.
 */
#include "art/effects/effects.hpp"

#include "gallery/gallery.hpp"

namespace Gallery {
namespace {

const Family kEffects("effects", "Every particle effect, early and late in its life", [] {
    Sheet sheet("effects", {.columns = 6, .cellWidth = 300, .cellHeight = 300});
    for (const std::string& id : Art::EffectIds()) {
        for (const bool late : {false, true}) {
            const bool lingers =
                id.starts_with("confetti") || id == "balloons" || id == "tyre_smoke" || id == "sparkle";
            // Brief effects are seen at 0.13 and 0.4 s, lingering ones four times later, at 0.52
            // and 1.6 s.
            const float seconds = (late ? 0.4f : 0.13f) * (lingers ? 4 : 1);
            const auto build = [&](SceneObject& stage) {
                const Art::Effect effect = Art::BuildEffect(stage, id, {0, id == "confetti_rain" ? 4 : 0, 0});
                for (const Ref<ParticleEmitter>& layer : effect.layers) {
                    // Nothing here starts the layers by a call, so they are told to play once
                    // enabled.
                    layer->playsWhenEnabled = true;
                    if (id.starts_with("paint")) layer->style.color = Color::Hex(0xff3d8b);
                }
            };
            const float height = lingers ? 2 : 0.4f, distance = id == "warp" || id == "speed_lines" ? 12 : 7;
            sheet.Add(fmt::format("{} {} s", id, seconds), build,
                      {.fieldOfView = 60,
                       .eye = Vec3(0, height, -distance),
                       .lookAt = {0, height, 0},
                       .sky = true,
                       .seconds = seconds});
        }
    }
    sheet.Save();
});

}  // namespace
}  // namespace Gallery
