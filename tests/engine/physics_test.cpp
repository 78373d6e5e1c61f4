/*
 * Drives colliders, rays and a rigid body through engine frames and checks what they report. The
 * fixture lays ground tiles and advances by one physics step at a time, while probes write their
 * contact hooks into a shared list of notes. The contact tests compare the notes of one step with
 * the next. Shape overlap is tested apart, without a scene.
 */
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/system/clock.h"
#include "probe.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public ProbeTest {
protected:
    PhysicsTest() { Service<Registry>().layers.emplace_back("ground"); }

    // The box is centred half a unit below its object and is 1 high, so its top face lies exactly
    // at the height of place; it reaches 2 units to each side in x and z.
    Object& Tile(Vec3 place) {
        Object& tile = Make(R"({"name": "tile", "layer": "ground", "Probe": {},
                                "BoxCollider": {"center": [0, -0.5, 0], "size": [4, 1, 4]}})");
        tile.SetPosition(place);
        TakeNotes();
        return tile;
    }

    // Notes left over from setup are thrown away first, so what comes back was noted during this
    // one step.
    Notes Step() {
        TakeNotes();
        RunFrames(1, Clock::kPhysicsStep);
        return TakeNotes();
    }
};

TEST_F(PhysicsTest, ContactIsExactAndReachesSwitchedOffComponents) {
    Tile({100, 40, 0});
    // The first box spans 0 to 3 above her position, so it just touches the tile's top, and
    // touching is not yet contact.
    Object& girl = Make(R"({"name": "girl", "position": [100, 40, 0], "Probe": {"enabled": false},
        "BoxCollider": [{"center": [0, 1.5, 0], "size": [1, 3, 1]}, {"center": [0, 2, 0]}]})");
    EXPECT_THAT(Step(), IsEmpty());
    girl.Translate({0, -0.001f, 0});
    EXPECT_THAT(Step(), ElementsAre("tile entered", "girl entered"));
    EXPECT_THAT(Step(), ElementsAre("tile stay", "girl stay"));
    girl.Translate({50, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("tile exited", "girl exited"));
}

TEST_F(PhysicsTest, SwitchingOffEndsContactsSilentlyAndSwitchingOnEntersAnew) {
    Object& tile = Tile(kZero);
    Object& huge = Make(R"({"SphereCollider": {"radius": 500}})");
    EXPECT_THAT(Step(), ElementsAre("tile entered"));
    tile.SetActive(false);
    tile.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("tile entered"));
    // From 600 up, a radius of 500 reaches down only to 100, clear of the tile; the later radius
    // of 700 reaches -100 and meets it again.
    huge.Get<SphereCollider>()->center = {0, 600, 0};
    EXPECT_THAT(Step(), ElementsAre("tile exited"));
    huge.Get<SphereCollider>()->radius = 700;
    EXPECT_THAT(Step(), ElementsAre("tile entered"));
    DestroyNow(huge);
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(PhysicsTest, VolumesEnteredTogetherAreToldOldestFirstWhateverCameBefore) {
    for (Object& gone : {std::ref(Tile(kZero)), std::ref(Tile({8, 0, 0}))}) DestroyNow(gone);
    Step();
    Tile(kZero).name = "older";
    Tile({4, 0, 0}).name = "younger";
    Make(R"({"position": [2, 0, 0], "BoxCollider": {}})");
    EXPECT_THAT(Step(), ElementsAre("older entered", "younger entered"));
}

TEST_F(PhysicsTest, TilesThatTouchDoNotMeetYetNoRaySlipsBetweenThem) {
    Object& platform = Make(R"({"position": [120, 36, -84]})");
    for (const float x : {0.0f, 4.0f, 8.0f}) Tile({x, 0, 0}).SetParent(platform, Keep::LocalPose);
    // Eight quarter turns go round twice, so rounding that gathers in the pose would show as false
    // contacts or gaps.
    for (int turn = 0; turn < 8; ++turn) {
        EXPECT_THAT(Step(), IsEmpty());
        for (const Vec3 seam : {Vec3{2, 0, 0}, Vec3{6, 0, 2}}) {
            const Vec3 near = platform.localToWorld().Point(seam);
            const Vec3 point{std::round(near.x), 36, std::round(near.z)};
            const auto hit = Raycast(point + kUp, -kUp);
            ASSERT_TRUE(hit) << point;
            EXPECT_THAT(hit->point, IsAt(point, 1e-4f));
            EXPECT_THAT(hit->normal, IsAt(kUp));
        }
        platform.Rotate({0, 90, 0});
    }
}

TEST_F(PhysicsTest, RaysHitTheNearestMaskedColliderThatTheyEnter) {
    Object& upper = Tile(kZero);
    Tile({0, -5, 0});
    // The scale of -2 counts by its size: the radius becomes 1, the top lies at 4, and the ray
    // from 10 travels 6.
    Make(R"({"position": [0, 3, 0], "scale": [1, -2, 1], "SphereCollider": {}})");
    Make(R"({"position": [0, 5, 0], "scale": 0, "BoxCollider": {}})");
    const Vec3 above{0, 10, 0};
    EXPECT_FLOAT_EQ(Raycast(above, {0, -3, 0}).value().distance, 6);
    EXPECT_FLOAT_EQ(Raycast(above, -kUp, 20, MaskOf({"ground"})).value().distance, 10);
    // This ray starts inside the upper tile, which it therefore does not hit; it goes on to the
    // lower one's top at -5.
    EXPECT_NEAR(Raycast({0, -0.001f, 0}, -kUp).value().distance, 4.999f, 1e-5f);
    EXPECT_FALSE(Raycast(above, -kUp, 5.9f));
    EXPECT_FALSE(Raycast(above, kUp));
    EXPECT_FALSE(Raycast(above, kZero));
    EXPECT_THAT(OverlapSphere({0, 4, 0}, 2), testing::SizeIs(1));
    upper.Translate({0, 8, 0});
    EXPECT_EQ(Raycast(above, -kUp).value().collider, upper.Get<Collider>());
}

TEST(Shapes, TurnedBoxesAreApartWhenOnlyTheirBoundsOrFacesSayOtherwise) {
    const Shape ridge{kZero, {5, 1, 1}, Quat::Euler({45, 0, 0})};
    // Turned by 45 degrees, each box points an edge at the other that reaches 1.414 from its
    // centre, so they meet below a distance of 2.828.
    Shape across{{0, 2.85f, 0}, {1, 1, 5}, Quat::Euler({0, 0, 45})};
    EXPECT_FALSE(Overlap(ridge, across));
    across.center.y = 2.8f;
    EXPECT_TRUE(Overlap(ridge, across));
    EXPECT_FALSE(Overlap(ridge, Shape::Sphere({0, 1.2f, 1.2f}, 0.6f)));
    EXPECT_TRUE(Overlap(ridge, Shape::Sphere({0, 1.2f, 1.2f}, 0.8f)));
}

TEST_F(PhysicsTest, AThrownBodyComesToRestOnTheGround) {
    Tile(kZero);
    Object& stone = Make(R"({"position": [0.2, 0.5, 0], "BoxCollider": {}, "RigidBody": {}})");
    // The stone lies 0.2 to the right of the blast's centre, so it is thrown sideways as well as
    // up.
    stone.Get<RigidBody>()->AddExplosionForce(300, kZero, 5, 3);
    RunSeconds(0.5f);
    EXPECT_GT(stone.position().y, 1.5f);
    RunSeconds(2);
    EXPECT_NEAR(stone.position().y, 0.5f, 1e-3f);
    EXPECT_GT(stone.position().x, 0.3f);
    EXPECT_EQ(stone.Get<RigidBody>()->velocity, kZero);
}

}  // namespace
}  // namespace karn
