/*
 * Plays animator controllers, written as JSON in each test, on a small rig and checks the poses,
 * states, events and error messages that result. Figure builds the rig, RunFrames and RunSeconds
 * move it on, and the test then reads the arm's transform or asks the animator. Because the arm
 * rests away from the origin and turned, a key taken as an absolute value would give a different
 * result from one taken as an offset.
 */
#include "engine/animation/animator.h"

#include "engine/animation/position_constraint.h"
#include "engine/graphics/renderer.h"
#include "engine/system/clock.h"
#include "probe.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public ProbeTest {
protected:
    /// A figure whose arm rests at height 2, turned a quarter.
    Animator& Figure(std::string_view controller) {
        // Doubled braces come out of Format as single ones, and the controller's JSON is pasted in
        // as a nested object.
        Object& top = Make(Format(R"({{"name": "top", "Probe": {{}}, "children": [
            {{"name": "rig", "Animator": {{"controller": {}}}, "children": [
                {{"name": "arm", "position": [0, 2, 0], "rotation": [0, 90, 0], "Probe": {{}}, "MeshRenderer": {{}}}}]}}]}})",
                                  controller));
        arm = top.FindChild("rig/arm");
        // Drops the notes made while building, so that a later exact match sees just what the test
        // caused.
        TakeNotes();
        return *top.Child(0).Get<Animator>();
    }

    // Unset until Figure has run.
    Ref<Object> arm;
};

TEST_F(AnimatorTest, KeysAreOffsetsFromRestAndLoopSmoothly) {
    Animator& animator = Figure(R"({"clips": {"wave": {"length": 2, "loop": true, "arm.scale": 2,
        "arm.position": [[0, [0, 0, 0]], [0.5, [1, 0, 0]], [1, [0, 0, 0]], [1.5, [-1, 0, 0]]],
        "arm.rotation": [[0, [0, 0, 0]], [2, [360, 0, 0], "Linear"]]}}})");
    // 2.5 seconds into a looping clip of 2 is time 0.5. The position key there adds 1 to x, and
    // the linear turn has reached 0.5 / 2 * 360 = 90 degrees. That pitch tips up to forward, and
    // the rest rotation then carries forward to the right.
    RunSeconds(2.5f);
    EXPECT_THAT(arm->localPosition(), IsAt({1, 2, 0}));
    EXPECT_THAT(arm->up(), IsAt(kRight));
    EXPECT_EQ(arm->localScale(), Vec3::All(2));
    EXPECT_EQ(animator.ClipLength("wave"), 2);
    EXPECT_EQ(animator.ClipLength("none"), 0);

    // Pose holds the clip at the given time, so the five frames do not move it on. The curve rises
    // through the seam from -1 at 1.5 to 1 at 0.5 in the next loop, a slope of 2, so 0.01 seconds
    // before the end x is -0.02.
    ASSERT_TRUE(animator.Pose("wave", 1.99f));
    RunFrames(5);
    EXPECT_NEAR(arm->localPosition().x, -0.02f, 1e-3f) << "it does not slow down at the seam";
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndFadeBackToRest) {
    Animator& animator = Figure(R"({
        "parameters": {"float": ["Speed"], "bool": ["Hold"], "int": ["Stage"], "trigger": ["Nod"]},
        "clips": {"idle": {}, "walk": {"arm.position": [4, 0, 0]}, "nod": {"length": 1}},
        "transitions": [
            {"to": "nod", "when": "Nod && Stage != 2"},
            {"from": "nod", "to": "idle", "atEnd": true},
            {"from": "idle", "to": "walk", "when": "Speed >= 1 && !Hold", "fade": 1},
            {"from": ["walk"], "to": "idle", "when": "Hold", "fade": 1}]})");
    RunFrames(1);
    // Speed 1 just meets the condition. Half of the one-second fade then gives half of the walk's
    // offset, 4 * 0.5 = 2.
    animator.SetFloat("Speed", 1);
    RunSeconds(0.5f);
    EXPECT_THAT(arm->localPosition(), IsAt({2, 2, 0}));
    // The new fade starts from the pose of that moment, x = 2, and after half its time has come
    // halfway back to rest, x = 1.
    animator.SetBool("Hold", true);
    RunSeconds(0.5f);
    EXPECT_THAT(arm->localPosition(), IsAt({1, 2, 0})) << "a fade may cut into a fade";

    // The first transition names no "from" and so can leave idle, but Stage 2 holds it back.
    animator.SetInteger("Stage", 2);
    animator.SetTrigger("Nod");
    RunSeconds(1);
    EXPECT_EQ(animator.stateName(), "idle");
    EXPECT_EQ(arm->localPosition(), (Vec3{0, 2, 0}));
    // Nod is not set again here: the trigger waited until its transition could be taken. The nod
    // lasts 1 second, so it still runs at 0.9 and has gone back to idle by 1.4, with the trigger
    // used up.
    animator.SetInteger("Stage", 0);
    RunSeconds(0.9f);
    EXPECT_EQ(animator.stateName(), "nod");
    RunSeconds(0.5f);
    EXPECT_EQ(animator.stateName(), "idle");

    // Switching the object off puts Hold back to false. Setting a float parameter as a bool is
    // reported as a problem and does not throw.
    animator.object().SetActive(false);
    EXPECT_FALSE(animator.GetBool("Hold"));
    animator.SetBool("Speed", true);
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("no bool parameter \"Speed\"")));
}

TEST_F(AnimatorTest, DrivesPropertiesAndReportsThoseItCannotFind) {
    Figure(
        R"({"clips": {"glow": {"arm.Probe.amount": [[0, 0], [1, 8]], "arm.Probe.tint": "#ffffff", "arm.Probe.ticks": true,
        "arm.material._Desat": 0.25, "arm.active": [[0, true], [0.75, false]], "leg.scale": 2}}})");
    // Halfway between the keys 0 and 8 the amount is 4. A bool does not blend, so the arm stays
    // active until the key at 0.75 and is off at 0.8.
    RunSeconds(0.5f);
    EXPECT_NEAR(arm->Get<Probe>()->amount, 4, 1e-3f);
    EXPECT_EQ(arm->Get<Probe>()->tint, kWhite);
    EXPECT_TRUE(arm->Get<Probe>()->ticks);
    EXPECT_EQ(arm->Get<Renderer>()->material().GetFloat("_Desat"), 0.25f);
    EXPECT_TRUE(arm->activeByItself());
    RunSeconds(0.3f);
    EXPECT_FALSE(arm->activeByItself());
    // One report is expected for the missing leg, however many frames have run.
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("leg.scale")));
}

TEST_F(AnimatorTest, EventsComeOnceEachLoopAtTheAnimatorsPace) {
    Animator& animator = Figure(
        R"({"clips": {"walk": {"length": 1, "loop": true, "events": [[0, "Left"], [0.5, "Right"]]}}})");
    Time().scale = 0;
    RunSeconds(1);
    animator.realTime = true;
    animator.speed = 2;
    // 0.6 real seconds at speed 2 cover 1.2 seconds of the clip: Left at 0, Right at 0.5, and Left
    // again when the loop starts over at 1. The second spent at time scale 0 adds no repeats.
    RunSeconds(0.6f);
    EXPECT_THAT(TakeNotes(), ElementsAre("top Left", "top Right", "top Left"));
}

TEST_F(AnimatorTest, FaultyControllersAreRefused) {
    const std::pair<const char*, const char*> cases[]{
        {R"({"clips": {"a": {"rotation": 1}}})", "rotation: unknown field"},
        {R"({"clips": {"a": {"arm.scale": [[1, 1], [1, 2]]}}})", "not later"},
        {R"({"clips": {"a": {}}, "transitions": [{"to": "b"}]})", "\"b\" is not declared"},
        {R"({"clips": {"a": {}}, "transitions": [{"to": "a", "when": "Go"}]})", "\"Go\" is not declared"},
        {R"({"parameters": {"int": ["N"]}, "clips": {"a": {}}, "transitions": [{"to": "a", "when": "N => 1"}]})",
         "not a test"},
    };
    for (const auto& bad : cases)
        EXPECT_THAT([&] { Figure(bad.first); }, testing::ThrowsMessage<ContentError>(HasSubstr(bad.second)));
}

TEST_F(AnimatorTest, AConstraintFollowsThisFramesPose) {
    Figure(R"({"clips": {"reach": {"arm.position": [8, 0, 0]}}})");
    auto& held = NewObject("held").Add<PositionConstraint>();
    // The arm stands at {8, 2, 0}, so half of it and half of the origin make {4, 1, 0}, and the
    // offset adds 1 to z. The null source must not count: its weight of 1 would change the
    // average. One frame is enough because the constraint reads the arm after the animator has
    // posed it.
    held.sources = {{arm, 0.5f}, {NewObject("origin"), 0.5f}, {nullptr, 1}};
    held.offset = kForward;
    RunFrames(1);
    EXPECT_THAT(held.object().position(), IsAt({4, 1, 1}));
}

}  // namespace
}  // namespace karn
