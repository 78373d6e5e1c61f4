/*
 * Builds pieces of scenery from JSON on a played stage, lets frames pass and reads back their
 * transforms, materials and components. Motion that has no exact pose to expect is sampled frame
 * by frame into a box, and the box is compared with the range that the piece should cover. Pieces
 * are mostly found by their names in the scene, so the names in the JSON and in the checks have to
 * agree.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/physics/rigid_body.h"
#include "game/story/ghosts/machine_ghost.h"
#include "game/story/ghosts/powerwall_ghost.h"
#include "game/story/ghosts/wall_ghost_mesh.h"
#include "game/story/scenery/float_animator.h"
#include "game/story/scenery/ghost_world_backgrounds.h"
#include "game/story/scenery/trees.h"
#include "story_test.h"

namespace karn {
namespace {

// Plays the empty stage before each test; a test that needs an object in the level itself plays
// another one over it.
class Scenery : public StoryTest {
protected:
    void SetUp() override { PlayStage(); }

    // Dereferences what it finds, so it is only for objects that must exist. Where one should be
    // gone, FindInScene is asked directly.
    static Object& Named(std::string_view name) { return *FindInScene(name); }

    /// The box that a changing vector stays within for some seconds.
    Bounds Range(float seconds, const std::function<Vec3()>& read) {
        // Begins as a box without extent at the present value, so that the origin is not counted
        // unless the vector passes through it.
        Bounds range{read(), kZero};
        // Rounded, because a quotient a hair below a whole number would otherwise lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames(1);
            range = range.Joined({read(), kZero});
        }
        return range;
    }

    // Angles as signed distances from zero: 359.7 becomes -0.3. Without this a small sway about
    // zero would seem to span almost a full turn.
    static Vec3 Lean(const Object& object) {
        const Vec3 euler = object.localEuler();
        return {DeltaDegrees(0, euler.x), DeltaDegrees(0, euler.y), DeltaDegrees(0, euler.z)};
    }
};

TEST_F(Scenery, ATreeGrowsOutwardShrinksInwardAndBendsWhenHeld) {
    MovingBgTrees& group =
        *Make(R"({"MovingBgTrees": {"trees": ["tree"], "godHoldedTrees": ["tree"]}, "children": [
        {"name": "tree", "TreeBranchesController": {}, "children": [
            {"name": "main", "TreeBranchAnimation": {}},
            {"name": "twig", "TreeBranchAnimation": {"Priority": 2, "IsEndBranch": true}}]}]})")
             .Get<MovingBgTrees>();
    const auto size = [](const char* piece) { return Named(piece).localScale().x; };
    group.SetTrees(false, false);
    // Growing starts from the hidden state that the call before has set.
    group.SetTrees(true, true);
    EXPECT_TRUE(Sounding("tree_idle"));
    // The twig has priority 2, so it must still be at nothing when the trunk is nearly grown. It
    // reaches full size during the ten seconds of swaying below.
    driver->Await("the trunk", [&] { return size("main") > 0.9f; });
    EXPECT_EQ(size("twig"), 0);
    EXPECT_GT(Range(10, [] { return Lean(Named("tree")); }).size().z, 0.05f);
    EXPECT_EQ(size("twig"), 1);

    group.DoHoldTrees();
    RunSeconds(3);
    // A held tree stops swaying and settles at a fixed lean.
    EXPECT_NEAR(Lean(Named("tree")).z, 0.3f, 0.01f);

    group.SetTrees(false, true);
    EXPECT_FALSE(Sounding("tree_idle"));
    driver->Await("the twig", [&] { return size("twig") == 0; });
    // Shrinking runs the other way round: the twig is gone while the trunk still has its full
    // size.
    EXPECT_EQ(size("main"), 1);

    // Leaves the trunk time to shrink as well, so that its full size at the end comes from growing
    // again. With the branches forced off, the end branch stays away this time.
    RunSeconds(3);
    group.ForceBranches(false);
    group.SetTrees(true, true);
    RunSeconds(4);
    EXPECT_EQ(size("main"), 1);
    EXPECT_EQ(size("twig"), 0);
}

TEST_F(Scenery, LeavesDoNotPileUpOnTheCameraOverRestarts) {
    PlayStage(
        "",
        R"({"name": "BgTree", "template": {"children": [{"name": "leaves", "ParticleSystem": {}, "TreeBgFx": {"ps": "."}}]}})");
    Drive("restart");
    int count = 0;
    // Each comparison adds 0 or 1. The leaves are declared below the tree but are looked for below
    // the camera, where a restart could leave a second set.
    for (const Ref<Object>& child : Named("Persp Camera").children()) count += child->name == "leaves";
    EXPECT_EQ(count, 1);

    // Since they hang on the camera, switching off the tree does not hide them by itself; they
    // have to be removed from the scene.
    InLevel("BgTree").SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(FindInScene("leaves"));
}

TEST_F(Scenery, ASkeletonMovesOnlyItsJointsAndNeverAboutItsUpAxis) {
    Make(
        R"({"SkeletonAnimator": {"animateRoot": false, "rotateMultiplier": 0.5, "translateFactor": 5}, "children": [
        {"name": "Skeleton_Animator", "children": [{"name": "sa_stem", "children": [
            {"name": "sa_tip"}, {"name": "arm", "children": [{"name": "sa_cut_off"}]}]}]}]})");
    RunSeconds(1);
    const Vec3 stem = Lean(Named("sa_stem"));
    // Makes sure that there is motion to compare; with a stem at rest the check of the tip would
    // hold for nothing.
    EXPECT_GT(Length(stem), 1);
    EXPECT_NEAR(stem.y, 0, 0.01f);
    // Each joint turns by rotateMultiplier times its parent's angle: with 0.5, a stem at 10
    // degrees has its tip at 5.
    EXPECT_THAT(Lean(Named("sa_tip")), IsAt(stem / 2, 0.05f));
    EXPECT_NEAR(Length(Named("sa_stem").localPosition()), 0.5f, 0.05f);
    // The root is held by animateRoot, and "arm" lacks the prefix of the joints. "sa_cut_off" has
    // it, but hangs below "arm", where the chain is already broken.
    for (const char* still : {"Skeleton_Animator", "arm", "sa_cut_off"})
        EXPECT_EQ(Named(still).localRotation(), Quat{});
    driver->Await("its rest", [] { return Length(Lean(Named("sa_stem"))) < 0.01f; });
}

TEST_F(Scenery, AFloaterKeepsDriftingWithinItsBox) {
    Object& floater = Make(R"({"FloatAnimator": {"moveXform": "."}})");
    floater.Get<FloatAnimator>()->Init();
    // Four rounds in a row show that the drift neither dies down nor widens with time.
    for (int round = 0; round < 4; ++round) {
        const Bounds range = Range(10, [&] { return floater.position(); });
        EXPECT_THAT(range.extents, IsAt({0.2f, 0, 0.2f}, 0.03f));
    }
    floater.Get<FloatAnimator>()->Switch(false);
    floater.Get<FloatAnimator>()->StopMove();
    RunSeconds(0.3f);
    // Stopping brings it back to where it began, not just to a halt somewhere in its box.
    EXPECT_THAT(floater.position(), IsAt(kZero));
}

TEST_F(Scenery, DecorationsKeepMovingWithinTheirRanges) {
    Make(R"({"children": [
        {"rotation": [0, 90, 0], "AnimationVillageDecoString": {}, "children": [{"name": "flag", "at": [[0, 0, 0], [1, 0, 0], [2, 0, 0]]}]},
        {"name": "plant", "DecoFxBreathe": {}}, {"name": "wisp", "TempWorldbGhost": {"multiplier": 2}},
        {"name": "wheel", "SimpleRotator": {"speed": 30}}]})");
    RunSeconds(3);
    // Three seconds at 30 degrees each make a quarter turn, which takes forward to the right.
    EXPECT_THAT(Named("wheel").forward(), IsAt(kRight, 0.02f));

    const Vec3 flags = Range(5, [] { return Lean(Named("flag")); }).extents;
    // The tolerances are wide but stay below the expected extents, here 3.6 against 4.5, so a
    // piece that stands still fails.
    EXPECT_THAT(flags, IsAt({4.5f, 0, 0}, 3.6f));
    const Vec3 plant = Range(5, [] { return Lean(Named("plant")); }).extents;
    EXPECT_THAT(plant, IsAt({7, 0, 7}, 2.9f));
    const Vec3 wisp = Range(6, [] { return Named("wisp").position(); }).size();
    EXPECT_THAT(wisp, IsAt({3, 3, 0}, 1.42f));
}

TEST_F(Scenery, AnAnimatorWaitsForThePlayer) {
    // The box is centred 8 to the side of the object and reaches from x 6 to 10, so she is outside
    // until she walks there.
    Object& prop = Make(
        R"({"AnimatorTrigger": {"animator": "."}, "Animator": {}, "BoxCollider": {"center": [8, 0, 0], "size": 4}})");
    RunSeconds(2);  // the floor touches it all along
    EXPECT_FALSE(prop.Get<Animator>()->switchedOn());
    Drive("walk 8 0 \n wait 1");
    EXPECT_TRUE(prop.Get<Animator>()->switchedOn());
}

TEST_F(Scenery, PropsAreThrownUpAndBlownApart) {
    Make(
        R"({"position": [0, 50, 0], "ForceDirectional": {"targets": ["tossed"], "dir": [1, 0.5, 0]}, "radialExplosion": {}, "children": [
        {"name": "tossed", "RigidBody": {"useGravity": false, "velocity": [2, 0, 0]}},
        {"name": "near", "position": [-2, 0, 0], "BoxCollider": {}, "RigidBody": {"useGravity": false}},
        {"name": "far", "position": [9, 0, 0], "BoxCollider": {}, "RigidBody": {"useGravity": false}}]})");
    RunFrames(5);
    const auto velocity = [](const char* name) { return Named(name).Get<RigidBody>()->velocity; };
    // Only the upward speed changes. The 2 along x is what it started with, although the direction
    // has an x of its own.
    EXPECT_THAT(velocity("tossed"), IsAt({2, 5, 0}));
    EXPECT_LT(velocity("near").x, 0);
    EXPECT_GT(velocity("near").y, 0);
    // Exactly zero: at 9 units the blast does not reach it, and without gravity nothing else moves
    // it.
    EXPECT_EQ(velocity("far"), kZero);
}

TEST_F(Scenery, GhostWorldPanelsTakeColourWithTheWalls) {
    Make(R"({"ChapterWolrdbBg": {"bgPanels": ["near", "far"]},
        "WorldbBGColorManager": {"backgrounds": [{"Renders": ["side"], "OnColors": ["#ff0000"], "OffColors": ["#0000ff"], "Direction": "Left"}]},
        "children": [{"name": "near", "WorldbBgPanel": {}, "SpriteRenderer": {"material": {"shader": "Crystal"}}},
            {"name": "far", "WorldbBgPanel": {"isFirstLayer": false}, "SpriteRenderer": {}}, {"name": "side", "SpriteRenderer": {}}]})");
    ChapterWolrdbBg::SetDesat({Named("far").Get<Renderer>()});
    TheCamera().OnSetWall.Raise(false);
    // The panel's entry is for Left. Facing Back it takes its on colour, red; facing Left, further
    // down, it takes the off colour, blue.
    WorldbBGColorManager::Instance().SetDirection(CameraDirection::Back);
    // Just over a second, so that the change of colour is complete when it is read.
    RunSeconds(1.1f);
    EXPECT_EQ(MaterialOf(Named("far")).color(), kGrey);
    EXPECT_EQ(MaterialOf(Named("side")).color(), (Color{1, 0, 0}));

    TheCamera().OnSetWall.Raise(true);
    WorldbBGColorManager::Instance().SetDirection(CameraDirection::Left);
    RunSeconds(1.1f);
    EXPECT_EQ(MaterialOf(Named("far")).GetFloat("_Desat"), 0);
    EXPECT_FLOAT_EQ(MaterialOf(Named("near")).GetColor("_Color5").b, 0.866f);
    EXPECT_EQ(MaterialOf(Named("side")).color(), (Color{0, 0, 1}));
}

TEST_F(Scenery, AShardFliesOnce) {
    Object& prop = Make(
        R"({"WorldbCrystalFrature": {"target": "shard", "pathObjects": ["way"], "endObject": "rest"}, "children": [
        {"name": "shard"}, {"name": "way", "position": [0, 6, 0], "scale": 2}, {"name": "rest", "position": [3, 6, 0], "rotation": [0, 90, 0]}]})");
    RunSeconds(0.6f);
    // On its way to the first point at height 6 it is halfway, at 3, after 0.6 seconds.
    EXPECT_THAT(Named("shard").position(), IsAt({0, 3, 0}, 0.1f));
    RunSeconds(1.2f);
    // Switching the prop off and on would start a second flight if it could; 0.6 seconds later the
    // shard would then be away from its rest.
    prop.SetActive(false);
    prop.SetActive(true);
    RunSeconds(0.6f);
    EXPECT_THAT(Named("shard").position(), IsAt({3, 6, 0}));
    EXPECT_THAT(Named("shard").forward(), IsAt(kRight));
    // The size comes from the path object "way", which has scale 2, and is kept at the end.
    EXPECT_THAT(Named("shard").localScale(), IsAt(Vec3::All(2)));
}

TEST_F(Scenery, AWallGhostWatchesHerWithinItsEyesRangeAndBlinks) {
    PowerwallGhost& ghost =
        *Make(R"({"template": "cast/wall_ghost", "position": [-20, 0, 0]})").Get<PowerwallGhost>();
    ghost.StartFly();  // it is still off
    ghost.SetEnabled(true, true);
    RunSeconds(4);
    // The request to fly made while it was off has been dropped, not saved up for when it is
    // switched on.
    EXPECT_FALSE(ghost.ghost->Get<Animator>()->GetBool("fly"));
    // She is some 20 units away, yet the eyes stop at the end of their small range.
    EXPECT_NEAR(ghost.eyes->localPosition().x, 0.12f, 0.001f);

    ghost.Blink();
    RunFrames(2);
    EXPECT_FALSE(ghost.eyes->activeByItself());
    RunSeconds(4);
    EXPECT_TRUE(ghost.eyes->activeByItself());
}

TEST_F(Scenery, AMachineGhostBobsOnlyWhileItIsOn) {
    MachineGhost& ghost = *Make(R"({"template": "cast/machine_ghost"})").Get<MachineGhost>();
    const auto place = [&] { return ghost.object().position(); };
    ghost.SetEnabled(true, true, true);
    // Measured against the ghost's own float distance, so a change of that setting does not break
    // the test.
    EXPECT_THAT(Range(8, place).extents, IsAt(kUp * ghost._floatDist, 0.2f * ghost._floatDist));
    ghost.SetEnabled(false, true, false);
    // Compared exactly, from the first frame after the switch: it stops at once and does not glide
    // to a rest.
    EXPECT_EQ(Range(2, place).extents, kZero);
}

TEST_F(Scenery, TheAimingToolTurnsGhostsIntoTheWall) {
    Object& tool = Make(R"({"position": [0, 50, 0], "LineRenderer": {},
        "WallGhostMesh": {"parent": ".", "RayStartPointTemplate": {}, "auto": true}, "children": [
        {"name": "Boo", "PowerwallGhost": {"ghost": ".", "eyes": "gaze"}, "children": [{"name": "gaze"}]},
        {"name": "wall", "position": [0, 0, -5], "rotation": [0, 30, 0], "BoxCollider": {"size": [9, 9, 1]}}]})");
    RunFrames(1);
    // The wall's face is half its thickness from its centre. Turned by 30 degrees that is 0.5 /
    // cos 30, or 0.58, along the ray, so the ray from z 0 ends at -5 + 0.58 = -4.42.
    EXPECT_NEAR(tool.Get<LineRenderer>()->points.at(1).z, -4.42f, 0.01f);

    tool.Get<WallGhostMesh>()->FindStartPoints();
    EXPECT_EQ(tool.Child(1).name, "startPointBoo");
    EXPECT_THAT(tool.Child(1).position(), IsAt({0, 50, 20}));
    tool.Get<WallGhostMesh>()->UpdateAngle();
    EXPECT_THAT(Named("Boo").forward(), IsAt(-Named("wall").forward()));
    // Boo and the wall came with the tool and a start point was added, so a count of two means
    // that one of the three no longer hangs directly below it.
    EXPECT_EQ(tool.childCount(), 2);
}

TEST_F(Scenery, TheRetiredPowerWallTriggerSaysSo) {
    Touch(Make(R"({"PowerWallTrigger": {}})"));
    // Exactly one problem is expected; a second report would fail as well.
    EXPECT_THAT(TakeProblems(),
                testing::ElementsAre(testing::HasSubstr("You can't use PowerWall Trigger anymore!")));
}

}  // namespace
}  // namespace karn
