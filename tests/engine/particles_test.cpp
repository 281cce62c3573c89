/*
 * Plays particle effects and inspects the vertices they would draw. Corners draws an emitter into
 * a fresh list, and Count derives the number of living particles from it, so the tests see just
 * what would reach the screen. Positions, numbers and bounds are all judged from that geometry
 * after a known stretch of simulated time.
 */
#include "engine/particles/particle_emitter.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_test.hpp"
#include "support/vector_matchers.hpp"

namespace Engine {
namespace {

using Testing::IsNear;

class ParticlesTest : public Testing::EngineTest {
protected:
    static std::vector<DrawVertex> Corners(ParticleEmitter& emitter) {
        DrawList list;
        emitter.Draw(list, {});
        return list.Vertices();
    }
    // Each particle is drawn as a quad of four vertices.
    static std::size_t Count(ParticleEmitter& emitter) { return Corners(emitter).size() / 4; }

    SceneObject& object = AddObject("Effect");
};

TEST_F(ParticlesTest, FlyUnderGravityAndStayBehindUnlessTheyFollow) {
    // The turn points the particle's forward along +x. With size 0 its four corners fall together,
    // so any corner gives its position.
    auto& emitter = object.SetEuler({0, 90, 0})
                        .Add<ParticleEmitter>(ParticleStyle{
                            .burst = 1, .lifetime = 2, .direction = kForward, .speed = 3, .gravity = 10, .size = 0});
    emitter.style.color = kBlack;
    emitter.Play();
    // A particle takes its colour at birth, so the one already flying must stay black.
    emitter.style.color = kWhite;
    object.SetPosition({0, 0, 7});
    RunSeconds(1);
    // After one second it has gone 3 * 1 along x and fallen 10 * 1 / 2 = 5. The emitter's later
    // move to z = 7 does not carry it along.
    EXPECT_THAT(Corners(emitter).at(0).position, IsNear({3, -5, 0}));
    EXPECT_EQ(Corners(emitter).at(0).color, kBlack);
    emitter.style.followsEmitter = true;
    // Following is applied when drawing, so switching it on shifts even a living particle, without
    // another frame.
    EXPECT_THAT(Corners(emitter).at(0).position, IsNear({3, -5, 7}));
}

TEST_F(ParticlesTest, ALoopRunsWithItsLayersUntilStoppedThenFinishes) {
    auto& emitter = object.Add<ParticleEmitter>(ParticleStyle{.rate = 20, .looping = true, .lifetime = 0.5f});
    auto& layer = object.AddChild("Flash").Add<ParticleEmitter>(ParticleStyle{.burst = 5, .lifetime = 0.5f});
    int finished = 0;
    emitter.finished.Connect(object, [&] { ++finished; });
    // Playing the parent also plays the emitters on its children, which is how the layer starts.
    emitter.Play();
    EXPECT_EQ(Count(layer), 5u);
    // The extra 0.02 keeps the count away from the instant at which one particle is born as
    // another dies.
    RunSeconds(3.02);
    // 20 a second, each living half a second, leaves 10 alive at a time.
    EXPECT_EQ(Count(emitter), 10u);
    EXPECT_FALSE(layer.IsPlaying());

    emitter.Stop();
    RunSeconds(0.25);
    // Half a lifetime after the last births, the older half has died.
    EXPECT_EQ(Count(emitter), 5u);
    RunSeconds(1);
    // Raised once the last particle is gone, and not again in the time that follows.
    EXPECT_EQ(finished, 1);

    emitter.Play();
    object.SetActive(false);
    EXPECT_FALSE(emitter.IsPlaying() || layer.IsPlaying());
}

TEST_F(ParticlesTest, StayWithinTheirBoundsAndLeaveTheGamesChanceAlone) {
    // A copy of the game's random source from before the effect. If the two still agree at the
    // end, the particles drew their chances from elsewhere.
    RandomSource untouched = Random::Source();
    auto& emitter = object.SetLocalScale(2).Add<ParticleEmitter>(ParticleStyle{.burst = 50,
                                                                               .rate = 50,
                                                                               .lifetime = {1, 2},
                                                                               .area = Vec3(1),
                                                                               .ring = 1,
                                                                               .spread = 180,
                                                                               .speed = {2, 9},
                                                                               .drag = 2,
                                                                               .gravity = 6,
                                                                               .sway = 0.5f});
    emitter.playsWhenEnabled = true;
    for (int i = 0; i < 8; ++i) {
        // Particles left behind at earlier places stay alive for a second or more, so the bounds
        // have to stretch back over the emitter's trail.
        object.SetPosition({i * 10, 0, 0});
        RunSeconds(0.25);
        const Bounds bounds = *emitter.Placement().bounds;
        ASSERT_GT(Count(emitter), 0u);
        for (const DrawVertex& corner : Corners(emitter)) {
            // Clamping to the box changes a point unless it already lies inside.
            ASSERT_EQ(glm::clamp(corner.position, bounds.min, bounds.max), corner.position);
        }
    }
    EXPECT_EQ(Random::Source().NextBits(), untouched.NextBits());
}

}  // namespace
}  // namespace Engine
