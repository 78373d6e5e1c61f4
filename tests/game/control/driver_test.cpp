/*
 * Checks that the driver itself walks and turns exactly, on one bare square floor, at three frame
 * rates and seen from all four sides.
 */
#include "support/game_test.h"

namespace karn {
namespace {

// The floor is 20 wide and centred on the origin, so it ends at 10 either way; its box reaches
// down from 0, which puts its top at height 0.
constexpr std::string_view kSquare = R"({
    "chapterId": 2, "hasLight": true, "cameraEnabled": true, "cameraPerspTilt": [27, 30, 0],
    "enabledDirections": ["Front", "Back", "Left", "Right"],
    "entrance": {"template": "exits/entrance"},
    "objects": [{"name": "square", "template": {"children": [{"name": "floor", "layer": "ground",
        "BoxCollider": {"center": [0, -0.5, 0], "size": [20, 1, 20]}, "FloorCollider": {}}]}}]})";

// Every walkthrough rests on this.
TEST_F(GameTest, TheDriverWalksExactlyFromEveryDirectionAndAtEveryFrameRate) {
    PlayLevel(kSquare);
    for (const float fps : {60.0f, 30.0f, 20.0f}) {
        driver->frameSeconds = 1 / fps;
        for (const std::string_view direction : {"Left", "Back", "Right", "Front"}) {
            // Four turns to the left end at the front again, so every frame rate starts alike.
            driver->Turn(Side::Left);
            ASSERT_EQ(Status("direction"), direction) << fps;
            // The second goal lies only about 0.3 from the first, to try a very short step after a
            // long one.
            for (const Vec3 goal : {Vec3{6, 0, -3.3f}, Vec3{5.7f, 0, -3.2f}, Vec3{-1, 0, 4}}) {
                driver->Walk(goal.x, goal.z);
                EXPECT_THAT(PlayerPosition(), IsAt(goal, 0.11f)) << fps;
            }
        }
    }
    // An x of 30 is far beyond the edge at 10; the driver must give up, and say what she was
    // standing on.
    EXPECT_THAT([&] { Drive("walk 30 4"); },
                testing::ThrowsMessage<DriveFailure>(testing::HasSubstr("on \"square/floor\"")));
}

}  // namespace
}  // namespace karn
