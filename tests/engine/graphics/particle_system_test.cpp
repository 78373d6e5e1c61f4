/*
 * Runs particle systems and a trail for set lengths of time and checks what is left alive and
 * where. Playing, pausing and stopping are called on the parent and looked for in the child. The
 * remaining tests cover warming up, a trail running out and the upper limit on particles.
 */
#include "engine/graphics/particle_system.h"

#include "engine/graphics/trail_renderer.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, PlaysPausesAndStopsWithItsChildren) {
    Object& effect = Make(R"({"ParticleSystem": {"autoPlay": false, "loop": false, "rate": 0, "burst": 5},
        "children": [{"ParticleSystem": {"autoPlay": false, "rate": 20}}]})");
    ParticleSystem& top = *effect.Get<ParticleSystem>();
    const ParticleSystem& child = *effect.Child(0).Get<ParticleSystem>();
    top.Play();
    // 20 a second for 0.52 seconds is 10.4, so 10 have come out. The extra 0.02 keeps the count
    // away from the edge of a whole number.
    RunSeconds(0.52f);
    EXPECT_EQ(top.particles().size(), 5);
    ASSERT_EQ(child.particles().size(), 10);

    top.Pause();
    const Vec3 place = child.particles().front().position;
    RunSeconds(2);
    EXPECT_EQ(child.particles().front().position, place);

    top.Play();
    // The parent does not loop and comes to its end, while the child goes on.
    RunSeconds(1);
    EXPECT_FALSE(top.IsPlaying());
    EXPECT_TRUE(child.IsPlaying());

    // Stopping ends the flow but leaves the living particles to run out their time.
    top.Stop();
    EXPECT_FALSE(child.particles().empty());
    RunSeconds(1.1f);
    EXPECT_TRUE(child.particles().empty());
}

TEST_F(ParticleSystemTest, WarmsUpWhereItWasPutAndLeavesTheGamesRandomNumbersAlone) {
    // Notes the first random number of a fresh engine. After the restart the same number must
    // still come first, although warming up has drawn random values of its own.
    const float undisturbed = RandomFloat(0, 1);
    RestartEngine();
    Object& motes = Make(R"({"ParticleSystem": {"prewarm": true, "speed": [0, 0]}})");
    // Moved after it was made, so the warm-up must wait for the first frame or the motes would be
    // left at the origin.
    motes.SetPosition({50, 0, 0});
    RunFrames(1);
    ASSERT_GE(motes.Get<ParticleSystem>()->particles().size(), 9);
    EXPECT_THAT(motes.Get<ParticleSystem>()->particles().front().position, IsAt({50, 0, 0}));
    EXPECT_EQ(RandomFloat(0, 1), undisturbed);
}

TEST_F(ParticleSystemTest, ATrailFollowsItsObjectAndRunsOut) {
    Object& comet = Make(R"({"TrailRenderer": {"time": 0.5}})");
    RunFrames(1);
    comet.SetPosition({3, 0, 0});
    RunFrames(1);
    // The newest point comes first. Once the old one is past its 0.5 seconds, just the point at
    // the object is left.
    EXPECT_THAT(comet.Get<TrailRenderer>()->WorldPoints(), testing::ElementsAre(Vec3{3, 0, 0}, kZero));
    RunSeconds(1);
    EXPECT_EQ(comet.Get<TrailRenderer>()->WorldPoints().size(), 1);
}

TEST_F(ParticleSystemTest, AbsurdCountsAreHeldToWhatCanBeDrawn) {
    const ParticleSystem& flood =
        *Make(R"({"ParticleSystem": {"rate": 1e30, "burst": 2147483647, "maxParticles": 2147483647}})")
             .Get<ParticleSystem>();
    RunFrames(2);
    // The limit holds even though maxParticles asks for more, and the enormous rate and burst must
    // not overflow on the way.
    EXPECT_EQ(flood.particles().size(), 10'000);
}

}  // namespace
}  // namespace karn
