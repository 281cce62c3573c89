/*
 * Dresses the paint gates at start from the index each one holds, and scrolls a texture. The
 * colour and the car coating come from the showroom's lists through `Hub()`, so the hub and its
 * showroom must be there before these gates start. The lookups with `at` throw on an index outside
 * the list.
 */
#include "game/core/gates/paint_gates.hpp"

#include "engine/core/time.hpp"
#include "engine/particles/particle_emitter.hpp"
#include "engine/render/mesh_view.hpp"
#include "engine/render/world_sprite.hpp"
#include "engine/ui/label.hpp"
#include "game/core/hub/game_manager.hpp"
#include "game/core/localization/localization_manager.hpp"
#include "game/core/runner/tags.hpp"
#include "game/showroom/cars/showroom_controller.hpp"

namespace Game {

void ColorGate::OnStart() {
    const Color color = Hub().showroomController->colorList.at(colorIndex);
    sprayParticle->style.color = color;
    colorPlane->OwnMaterial().color = color;
}

void CarCoatingGate::OnStart() {
    colorSpriteRenderer->sprite = Hub().showroomController->coatingSpriteList.at(carCoatingIndex);
}

void CoatingGate::OnStart() {
    Object().tag = Tags::kCoatingGate;
    gateSpriteRenderer->sprite = spriteList.at(coatingIndex);
    const std::array keys{leatherLocalizationKey, pinkLocalizationKey, carbonLocalizationKey};
    // A coating past the three named ones keeps the label's own text. A negative index has already
    // thrown at `spriteList.at`.
    if (coatingIndex < std::ssize(keys)) coatingText->SetText(Localized(keys[coatingIndex]));
}

void ColorGateScript::OnStart() { view_ = Object().Get<MeshView>(); }

// At a speed of 0.5, five seconds make 2.5 repeats, of which 0.5 becomes the offset.
void ColorGateScript::OnPhysicsStep() {
    // Only the fraction, which stays precise however long the game has run.
    const auto offset = static_cast<float>(std::fmod(Time::Now() * speed, 1.0));
    view_->OwnMaterial().SetTextureOffset("_MainTex", {0, offset});
}

}  // namespace Game
