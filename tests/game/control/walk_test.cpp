/*
 * Walks the player over small sets of tiles and checks her pace, where edges stop her and which
 * tile holds her. WalkTest repeats its cases at 20, 30 and 60 frames a second, while FloorTest
 * keeps the driver's own rate. A steering drag is held through the waits, so she keeps moving
 * until it is changed or released. Some tests set the position of her or a tile directly, to begin
 * from an exact spot.
 */
#include "control_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "game/control/floor_collider.h"

namespace karn {
namespace {

// The ray starts one unit above the point and is 1.1 long, so it finds ground down to 0.1 below
// the point. Starting higher keeps a surface level with her feet from being missed.
bool GroundAt(Vec3 point) {
    return Raycast(point + kUp, -kUp, 1.1f, MaskOf({"ground"})).has_value();
}

/// At each of the frame rates that a phone may give.
class WalkTest : public ControlTest, public testing::WithParamInterface<int> {
protected:
    // Hides the base method so that each case gets its frame length, for example 0.05 seconds at
    // 20. It is set after the tiles are laid, so the base call still runs at the earlier length.
    void PlayTiles(std::string_view tiles) {
        ControlTest::PlayTiles(tiles);
        driver->frameSeconds = 1 / static_cast<float>(GetParam());
    }
};
INSTANTIATE_TEST_SUITE_P(, WalkTest, testing::Values(20, 30, 60), testing::PrintToStringParamName());

TEST_P(WalkTest, KeepsAnEvenPaceOverSeamsAndStopsAtAGap) {
    PlayTiles("[4, 0, 0], [8, 0, 0], [12, 0, 0], [20, 0, 0]");
    Steer({150, 0});
    driver->Wait(0.4f);
    while (PlayerPosition().x < 12) {
        const Vec3 before = PlayerPosition();
        driver->Wait(driver->frameSeconds);
        // A pace of 6 means 0.3 units a frame at 20 frames a second and 0.1 at 60. The 0.4 seconds
        // before the loop keep her start out of the measurement.
        ASSERT_NEAR(Distance(PlayerPosition(), before) / driver->frameSeconds, 6, 0.05f) << PlayerPosition();
    }
    driver->Wait(2);
    // Tiles are 4 wide, so the one at 12 ends at 14 and the next begins at 18. She halts about 0.7
    // before the edge, and the tolerance is roughly half of a 0.3 step.
    EXPECT_NEAR(PlayerPosition().x, 13.3f, 0.16f);
    EXPECT_EQ(Player().anim->GetFloat("Speed"), 0);
}

TEST_P(WalkTest, SlidesAlongEveryEdgeIntoEveryCorner) {
    PlayTiles("[4, 0, 0], [0, 0, 4], [4, 0, 4]");
    for (const Vec2 drag :
         {Vec2{60, 120}, {-120, 60}, {-60, -120}, {120, -60}, {-120, -60}, {60, -120}, {120, 60}}) {
        Steer(drag);
        driver->Wait(3.5f);
        driver->Release();
        // With the entrance at the origin the four tiles cover -2 to 6 on both axes, centred on 2.
        // The drag (-120, 60) must thus end near x = -1.35, z = 5.35, which is 0.65 inside both
        // edges.
        const Vec3 corner{2 + std::copysign(3.35f, drag.x), 0, 2 + std::copysign(3.35f, drag.y)};
        EXPECT_THAT(PlayerPosition(), IsAt(corner, 0.3f));
    }
}

TEST_P(WalkTest, RandomWalkingNeverLeavesHerHangingOrStuck) {
    // A cross with a ring round a hole: every kind of corner. The last tile touches it only at a point.
    PlayTiles(
        "[4, 0, 0], [-4, 0, 0], [0, 0, -4], [0, 0, 4], [0, 0, 8], [4, 0, 8], [8, 0, 8], [8, 0, 4], [8, 0, "
        "0], [-8, 0, 4]");
    RandomSequence whims(7);
    Steer({1, 0});
    for (int leg = 0; leg < 1500; ++leg) {
        // Each third leg takes a multiple of 45 degrees, which leads straight along edges or
        // diagonally into corners.
        const float angle = leg % 3 == 0 ? 45 * static_cast<float>(whims.Int(0, 8)) : whims.Float(0, 360);
        driver->Move(0, kThumb + Vec2{CosDegrees(angle), SinDegrees(angle)} * 120);
        int hanging = 0;
        for (int frames = whims.Int(1, GetParam()); frames > 0; --frames) {
            driver->Wait(driver->frameSeconds);
            const Vec3 at = PlayerPosition();
            int supported = 0;
            for (const Vec3 foot : {kRight, -kRight, kForward, -kForward})
                supported += GroundAt(at + foot * 0.25f);
            // Counts the frames in a row in which fewer than four feelers find ground. At 20
            // frames a second five such frames make 0.25 seconds and pass, while a sixth fails.
            hanging = supported == 4 ? 0 : hanging + 1;
            ASSERT_GE(supported, 2) << at;
            ASSERT_LE(static_cast<float>(hanging) * driver->frameSeconds, 0.25f) << at;
            ASSERT_GT(at.x, -6) << "she crossed to the tile that only touches";
        }
        // After each leg a small step must be possible in at least one direction, or she would be
        // stuck.
        ASSERT_TRUE(Player().Grounded(kRight * 0.1f) || Player().Grounded(-kRight * 0.1f) ||
                    Player().Grounded(kForward * 0.1f) || Player().Grounded(-kForward * 0.1f))
            << PlayerPosition();
    }
}

TEST_P(WalkTest, LeftOnTheVeryCornerOfATileSheCanStillWalkAway) {
    PlayTiles("[20, 0, 0]");
    for (const Vec3 corner : {Vec3{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}) {
        // The tile reaches to 2, so 1.95 puts her 0.05 from two edges at once, further out than
        // walking takes her.
        Player().object().SetPosition((corner * 1.95f).WithY(PlayerPosition().y));
        Drive("walk 0 0");
    }
}

using FloorTest = ControlTest;

TEST_F(FloorTest, WalksAsTheCameraSeesItAndIsStoppedByBlockers) {
    PlayTiles("[0, 0, 4], [0, 0, 8]");
    Make(R"({"layer": "playerBlocker", "position": [0, 1, 6], "BoxCollider": {"size": [4, 2, 1]}})");
    Drive("turn left");
    Steer({150, 0});
    driver->Wait(2);
    // The drag that leads along x elsewhere leads along z after the turn. The blocker's near face
    // is at 5.5, and she stops about 0.6 before it.
    EXPECT_NEAR(PlayerPosition().z, 4.9f, 0.1f);
}

TEST_F(FloorTest, ATileTakesHerOnceAndCarriesHer) {
    PlayTiles("[20, 0, 0]");
    Object& raft = Make(R"({"position": [4, 0, 0], "children": [{"template": "kit/floor"}]})");
    FloorCollider& tile = *raft.Child(0).Get<FloorCollider>();
    Journal& journal = NewJournal();
    journal.Watch(tile.OnPlayerEntered, "entered");
    journal.Watch(tile.OnPlayerExited, "exited");
    journal.Watch(CharPlayer::playerForceParentedEvent, "taken");

    Drive("walk 4 0");
    // The tile is a child of the raft, so moving the raft moves the tile under her. She must
    // follow without a second entry or an exit.
    raft.SetPosition({4, 0, 12});
    driver->Wait(0.1f);
    EXPECT_THAT(PlayerPosition(), IsAt({4, 0, 12}, 0.15f));
    EXPECT_THAT(journal.Take(), testing::ElementsAre("entered"));

    Make(R"({"position": [4, 0, 12], "children": [{"template": "kit/floor"}]})");
    driver->Wait(0.1f);
    EXPECT_FALSE(Player().IsOnFloor(tile));
    // A second tile now lies in the same place and takes her over; the first one raises no exit
    // event for that.
    EXPECT_THAT(journal.Take(), testing::ElementsAre("taken"));
}

TEST_F(FloorTest, ATileThatSheOnlyTouchedWithAToeGivesHerBack) {
    PlayTiles("[8, 0, 0]");
    Object& raft = Make(R"({"position": [4, 0, 0], "children": [{"template": "kit/floor"}]})");
    Drive("walk 4 0");
    for (const float x : {6.0f, 5.0f}) {
        Player().object().SetPosition(PlayerPosition() + kRight * (x - PlayerPosition().x));
        driver->Wait(0.1f);
        // The raft's tile covers x from 2 to 6. At 6 she is on the seam and must not be its child,
        // at 5 she must be.
        EXPECT_EQ(Player().object().parent() == raft, x < 6);
    }
}

TEST_F(FloorTest, SteppingOffTheSinkingEntranceLeavesHerOnTheGround) {
    PlayTiles("[4, 0, 0], [8, 0, 0]");
    driver->Restart();
    Steer({150, 0});
    driver->Wait(3);
    EXPECT_GT(PlayerPosition().x, 8);
    // The tolerance is a tenth of the offset itself, so even a slight drop kept from the entrance
    // would show.
    EXPECT_NEAR(PlayerPosition().y, -0.001f, 1e-4f);
}

}  // namespace
}  // namespace karn
