/*
 * Builds each effect in turn and checks that its one `emitter` starts and stops all of its
 * `layers`.
 */
#include "art/effects/effects.hpp"

#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"

namespace Art {
namespace {

using EffectsTest = Testing::EngineTest;

TEST_F(EffectsTest, EveryLayerWaitsForPlayAndDiesDownAfterStop) {
    for (const std::string& id : EffectIds()) {
        SCOPED_TRACE(id);
        const Effect effect = BuildEffect(AddObject("stage"), id);
        const auto playing = [](const Ref<ParticleEmitter>& layer) { return layer->IsPlaying(); };
        // Gives a layer that starts by itself the time to show it before the check.
        RunFrames();
        EXPECT_TRUE(std::ranges::none_of(effect.layers, playing));
        effect.emitter->Play();
        RunFrames(3);
        EXPECT_TRUE(std::ranges::all_of(effect.layers, playing));
        effect.emitter->Stop();
        EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(effect.layers, playing); }, 5));
    }
}

}  // namespace
}  // namespace Art
