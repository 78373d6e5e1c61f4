/*
 * Exercises the shared helpers for snapping, searching, floor switching, scripted walks and
 * outline glows. The floor and walk tests start from one small level that leaves her on the first
 * of three tiles; the others build loose objects and call the helpers directly. Glows and walks
 * take time, so those tests run the clock before they read a result.
 */
#include "engine/graphics/outline.h"
#include "game/control/floor_collider.h"
#include "game/core/utils/effects.h"
#include "game/core/utils/floors.h"
#include "game/core/utils/geometry.h"
#include "game/core/utils/search.h"
#include "game/core/utils/walks.h"
#include "support/game_test.h"

namespace karn {
namespace {

class Utilities : public GameTest {
protected:
    void PlayFloors() {
        PlayLevel(R"({"entrance": {"template": "exits/entrance"}, "objects": [
            {"name": "near", "template": "kit/floor", "position": [4, 0, 0]},
            {"name": "far", "template": "kit/floor", "position": [8, 0, 0]},
            {"name": "spared", "template": "kit/floor", "position": [12, 0, 0]},
            {"name": "ball", "template": {"SphereCollider": {"radius": 1}}, "position": [12, 5, 0], "scale": 2}]})");
        Drive("wait 2 \n walk 4 0");
    }

    static bool IsWalkable(std::string_view name) {
        return !InLevel(name).GetAllBelow<FloorCollider>().empty();
    }
};

TEST_F(Utilities, SnappingFollowsTheDirectionOfMotion) {
    // A value halfway between integers goes the way the motion points, so 2.5 gives 3 or 2. One
    // close to an integer snaps to it even against the motion (2.95 gives 3), while 2.0004 is not
    // pushed on to 3. A direction as small as 0.0005 counts as no motion and leaves 2.5 alone.
    const std::array<float, 3> cases[]{{2.5f, 1, 3},   {2.5f, -1, 2},         {-2.5f, -1, -3},
                                       {2.95f, -1, 3}, {2.0004f, 1, 2.0004f}, {2.5f, 0.0005f, 2.5f}};
    for (const auto& [value, direction, snapped] : cases)
        EXPECT_EQ(Utils::SnapPosValue(value, direction), snapped) << value;

    Object& panel = NewObject("panel");
    panel.SetEuler({0, -85, 0});
    Utils::SnapTransformToBG(panel);
    EXPECT_THAT(panel.position(), IsAt({-60, 0, 0}));
}

TEST_F(Utilities, SearchesGoDepthFirstAndSeeHiddenObjectsUnlessTold) {
    Object& top =
        Make(R"({"children": [{"active": false, "children": [{"name": "Pillar"}]}, {"name": "pillar"}]})");
    // The first child is inactive, yet its "Pillar" comes before the sibling "pillar" because the
    // search goes down before it goes across.
    EXPECT_EQ(Utils::FindObject(top, "pillar", /*ignoreCase=*/true), &top.Child(0).Child(0));
    EXPECT_EQ(Utils::FindObject(top, "pillar"), &top.Child(1));
    EXPECT_EQ(Utils::FindObjects(top, "PILLAR", true, /*enabledOnly=*/true).size(), 1);
    EXPECT_EQ(Utils::FindNamedObjects({"nothing", "pillar"}, top).size(), 1);
    EXPECT_TRUE(Logged("Object not found under made1"));
}

TEST_F(Utilities, OnlyWhoSwitchedTheFloorsOffSwitchesThemOn) {
    PlayFloors();
    Object& holder = NewObject("holder");
    Object& other = NewObject("other");
    Utils::SetFloorBypassed(InLevel("spared"), true);
    Utils::SetAllFloorState(false, holder);
    Utils::SetAllFloorState(true, other);
    // She stands on "near", which stays walkable throughout; "far" stays off because the caller is
    // not the holder that switched it off.
    EXPECT_TRUE(IsWalkable("near"));
    EXPECT_FALSE(IsWalkable("far"));
    EXPECT_TRUE(IsWalkable("spared"));

    Utils::SetAllFloorState(true, other, /*force=*/true);
    EXPECT_TRUE(IsWalkable("far"));
}

TEST_F(Utilities, AScriptedWalkStopsAtItsObjectAndTakesTheTimeItSaid) {
    PlayFloors();
    const float height = PlayerPosition().y;
    // The ball's radius of 1 is doubled by its scale, so she stops at 12 - 2 = 10 and keeps her
    // own height. The call returns the walk's length in seconds, and the extra frame lets it
    // finish.
    RunSeconds(Utils::MovePlayerToObject(InLevel("ball")) + kFrame);
    EXPECT_THAT(PlayerPosition(), IsAt({10, height, 0}, 0.05f));
    Object& ball = InLevel("ball");
    // One unit away is already inside the ball's radius of 2, so there is no walk to time.
    ball.SetPosition(PlayerPosition() + kRight);
    EXPECT_EQ(Utils::MovePlayerToObject(ball), 0);
}

TEST_F(Utilities, AnOutlinePulsesUntilStopped) {
    Object& gem = Make(R"({"Outline": {}})");
    const Color& color = gem.Get<Outline>()->color;
    Utils::StartOutlineGlow(gem, "glow", {0.2f, 0.8f}, true, 2);
    for (const float peak : {0.8f, 0.2f, 0.8f}) {
        RunSeconds(0.5f);
        EXPECT_NEAR(color.a, peak, 0.02f);
    }
    Utils::StopOutlineGlow(gem, "glow");
    RunSeconds(1);
    EXPECT_EQ(color.a, 0);
}

}  // namespace
}  // namespace karn
