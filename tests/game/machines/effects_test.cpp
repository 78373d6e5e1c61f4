// The effects that content works by itself, or that no level places yet.

#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "game/machines/lifts/temp_elevator.h"
#include "machine_test.h"

namespace karn {
namespace {

class Effects : public MachineTest {
protected:
    /// One object, "prop", on the first of two tiles beside the entrance.
    Object& PlayProp(const std::string& json) {
        // The text goes in as an inline template, so it must be one complete JSON object; the
        // helper supplies the name and the position.
        Play({.objects = R"({"name": "prop", "position": [4, 0, 0], "template": )" + json + "}",
              .tiles = "[4, 0, 0], [8, 0, 0]"});
        return InLevel("prop");
    }
};

TEST_F(Effects, ASplitterSpreadsItsPartsOnceAndGathersThemAgain) {
    // Both ends of each multiplier range are equal, which leaves no spread of values and makes the
    // final places predictable.
    Object& prop = PlayProp(R"({"PlatformSplitter": {"partsGroup": "parts", "_meshGroup": "parts",
            "_activatingPSs": ["glitter"], "localXMultRange": [0.4, 0.4], "localZMultRange": [1, 1]},
        "children": [{"name": "glitter", "ParticleSystem": {"autoPlay": false}}, {"name": "parts", "children": [
            {"name": "far", "position": [2, 1, 0], "MeshRenderer": {"mesh": {"box": 1}}},
            {"name": "near", "position": [0, 0, -1], "MeshRenderer": {"mesh": {"box": 1}}}]}]})");
    prop.Send({"Split"});
    RunSeconds(0.2f);
    // Early in the split the group has drawn in and the particles have not begun.
    EXPECT_LT(InLevel("parts").localScale().x, 0.9f);
    EXPECT_FALSE(The<ParticleSystem>("glitter").IsPlaying());

    RunSeconds(1);
    // A second request after the split is done must not push the parts further out.
    prop.Send({"Split"});
    RunSeconds(1);
    // The places add half of offset times multiplier. For "far" that is 2 + 2 × 0.4 × 0.5 = 2.4
    // from the prop at x = 4, so 6.4; for "near" it is -1 - 1 × 1 × 0.5 = -1.5. Height does not
    // change.
    EXPECT_THAT(At("far"), IsAt({6.4f, 1, 0}));
    EXPECT_THAT(At("near"), IsAt({4, 0, -1.5f}));
    EXPECT_TRUE(The<ParticleSystem>("glitter").IsPlaying());

    prop.Send({"Reset"});
    RunSeconds(1);
    EXPECT_THAT(At("far"), IsAt({6, 1, 0}));
}

TEST_F(Effects, AnOrnamentTakesTheColoursOfItsTileInTheGhostWorldOnly) {
    for (const std::string env : {"Garden", "WorldB"}) {
        Play({.machines = R"("machines": [])",
              .objects = R"({"name": "tile", "position": [4, 0, 0], "template": {"children": [
                    {"template": "kit/floor", "FloorFx": {"worldbRenderers": ["deck"]}},
                    {"name": "deck", "MeshRenderer": {"mesh": {"box": 1}, "material": {"shader": "Crystal", "_Color": [0, 1, 0]}}}]}},
                {"name": "ornament", "position": [5, 0, 1], "template": {"FloorDecoFx": {"Renderers": ["."]}, "BoxCollider": {},
                    "MeshRenderer": {"mesh": {"box": 1}, "material": {"shader": "Crystal", "_Color": [0, 0.5, 0]}}}})",
              .envType = env});
        // The second of waiting lets the colour finish fading before it is read; an empty script
        // just waits.
        const auto greenAfter = [this](const std::string& script) {
            Drive(script + "\n wait 1");
            return The<Renderer>("ornament").material().color().g;
        };
        // The tile's deck is pure green and the ornament starts at 0.5. In "WorldB" the ornament
        // takes the deck's 1 and falls to 0.16 with it while she stands there; in "Garden" it
        // keeps its own 0.5.
        const bool follows = env == "WorldB";
        EXPECT_NEAR(greenAfter(""), follows ? 1 : 0.5f, 1e-3f);
        EXPECT_NEAR(greenAfter("walk 4 0"), follows ? 0.16f : 0.5f, 1e-3f);
        EXPECT_NEAR(greenAfter("walk 0 0"), follows ? 1 : 0.5f, 1e-3f);
    }
}

TEST_F(Effects, AnFxTriggerWaitsForBothTheRequestAndTheContact) {
    Object& prop = PlayProp(R"({"FxTrigger": {"_particle": ".", "_targetLayer": "glow"},
        "ParticleSystem": {"autoPlay": false}, "BoxCollider": {"center": [0, 1, 0]}})");
    ParticleSystem& particles = *prop.Get<ParticleSystem>();
    // Makes a brief contact on the layer the trigger listens to: the stone appears inside the
    // prop's collider, stays long enough to be noticed and is destroyed at once, so that each call
    // is a new contact.
    const auto reach = [this] {
        Object& stone = Make(R"({"layer": "glow", "position": [4, 1, 0], "BoxCollider": {}})");
        RunSeconds(0.1f);
        DestroyNow(stone);
    };

    prop.Send({"PlayParticles"});
    Drive("walk 8 0");  // she is on another layer
    EXPECT_FALSE(particles.IsPlaying());
    reach();
    EXPECT_TRUE(particles.IsPlaying());

    particles.Stop();
    // After the reset the order is turned round. The contact comes first and starts nothing, but
    // it is remembered, so the later request plays the particles although the stone has gone.
    prop.Send({"ResetTriggered"});
    reach();
    EXPECT_FALSE(particles.IsPlaying());
    prop.Send({"PlayParticles"});
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(Effects, TheStandInLiftServesEachRequestOnce) {
    TempElevator& lift = *PlayProp(R"({
        "TempElevator": {"topPointer": "pointer", "sideGroup": "side", "sidePointers": "arrows"},
        "children": [{"name": "pointer"}, {"name": "side", "children": [{"name": "arrows"}]}]})")
                              .Get<TempElevator>();
    // Packs three separate readings into one vector so that they can be compared together: the
    // pointer's depth scale, the height of the side group and the height scale of its arrows.
    const auto pose = [] {
        return Vec3{InLevel("pointer").localScale().z, At("side").y, InLevel("arrows").localScale().y};
    };

    // The fields serve as requests that the lift picks up while time runs, so each is followed by
    // enough time for it to act.
    lift.enter = true;
    RunSeconds(0.5f);
    EXPECT_THAT(pose(), IsAt({0, 0, 1}));
    lift.moveUp = true;
    RunSeconds(4.8f);
    EXPECT_THAT(pose(), IsAt({0, -0.9f, -1}));
    RunSeconds(0.8f);
    EXPECT_THAT(pose(), IsAt({0, 0.9f, 1}));
    // Five half turns make 900 degrees, two full circles and a half, which leaves the group facing
    // backwards.
    EXPECT_THAT(InLevel("side").forward(), IsAt(-kForward));  // five half turns
    lift.reset = true;
    RunSeconds(0.2f);
    EXPECT_THAT(pose(), IsAt({1, 0, 0}));
}

TEST_F(Effects, TheStandInGearTurnsUntilStoppedAndTheButtonGoesAtHerTouch) {
    Object& prop = PlayProp(R"({"tempElevatorLift": {"_gear": "gear"}, "TempButtonLevelActivator": {},
        "BoxCollider": {"center": [0, 1, 0], "size": 2}, "children": [{"name": "gear"}]})");
    // Compares just the first and last directions, so a sample has to cover less than half a
    // circle to show the true amount of turning.
    const auto degreesIn = [this](float seconds) {
        const Vec3 before = InLevel("gear").up();
        RunSeconds(seconds);
        return Angle(before, InLevel("gear").up());
    };

    prop.Send({"DoMove"});
    // Lets the gear get up to speed first; 120 degrees in 0.4 seconds is then a steady 300 a
    // second.
    RunSeconds(1);
    EXPECT_NEAR(degreesIn(0.4f), 120, 6);
    prop.Send({"DoStop"});
    // The gear does not stop dead: a second after the request it rests 90 degrees on from where it
    // was.
    EXPECT_NEAR(degreesIn(1), 90, 0.1f);

    Drive("walk 4 0");
    EXPECT_FALSE(prop.activeByItself());
}

}  // namespace
}  // namespace karn
