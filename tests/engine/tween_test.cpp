/*
 * Checks tweens by running the engine for set times and comparing the object's pose with worked
 * values. Slides are linear, so the position at a given moment follows from simple proportion. The
 * tests cover delays, loops, clocks, lookup by target or id, rotation modes, shakes, paths and
 * sequences. Callbacks write notes through the probe, so an empty list proves that a completion
 * did not run.
 */
#include "engine/system/clock.h"
#include "engine/tween/object_tweens.h"
#include "probe.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public ProbeTest {
protected:
    Tween Slide(float x, float seconds) { return TweenLocalPositionX(object, x, seconds).Ease(Ease::Linear); }
    float x() const { return object.localPosition().x; }

    // The order matters: object is bound through probe, so probe has to be declared first.
    Probe& probe = NewProbe("p");
    Object& object = probe.object();
};

TEST(Eases, RunFromZeroToOneWithoutAJump) {
    for (size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (float step = 0; step < 1000; ++step)
            ASSERT_NEAR(Eased(ease, step / 1000), Eased(ease, (step + 1) / 1000), 0.05f) << EnumName(ease);
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 1e-3f);
    EXPECT_NEAR(Eased(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-3f);
}

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndPlaysWhileInactive) {
    object.SetActive(false);
    Slide(4, 1);
    // The second slide reads its start, 4, when its delay ends, and halfway through, at 1.5
    // seconds, it stands at 6. A start of 0 read at once would give 4.
    Slide(8, 1).Delay(1).Id("late");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsTweening("late"));
    RunSeconds(1);
    EXPECT_NEAR(x(), 6, 1e-3f);
    RunSeconds(0.5f);
    EXPECT_EQ(x(), 8);
    EXPECT_FALSE(IsTweening(object));
}

TEST_F(TweenTest, LoopsRestartSwingOrAddUp) {
    struct Case {
        LoopType type;
        float midway, end;
    };
    // After 1.25 seconds the second loop is a quarter done: Restart stands at 0 + 1, Yoyo at 4 - 1
    // and Incremental at 4 + 1.
    for (const Case& c :
         {Case{LoopType::Restart, 1, 4}, Case{LoopType::Yoyo, 3, 0}, Case{LoopType::Incremental, 5, 8}}) {
        object.SetLocalPosition(kZero);
        Slide(4, 1).Loops(2, c.type);
        RunSeconds(1.25f);
        EXPECT_NEAR(x(), c.midway, 1e-3f);
        RunSeconds(1);
        EXPECT_EQ(x(), c.end);
    }
}

TEST_F(TweenTest, ZeroLengthCompletesOnTheNextUpdateAndNeverHangs) {
    Slide(1, 0).Loops(-1);
    Slide(1, 0).OnComplete(&probe, &Probe::Ping);
    EXPECT_EQ(x(), 0);
    RunFrames(2);
    EXPECT_EQ(x(), 1);
    EXPECT_THAT(TakeNotes(), ElementsAre("p ping"));
}

TEST_F(TweenTest, APauseHoldsGameTimeButNotDelayedCalls) {
    Time().scale = 0;
    Slide(4, 1);
    TweenScaleY(object, 3, 1).RealTime();
    // A delayed call runs on real time unless GameTime asks otherwise, so with the clock scaled to
    // 0 just one of these two pings.
    DelayedCall(0.5f, {&probe, &Probe::Ping});
    DelayedCall(0.5f, {&probe, &Probe::Ping}).GameTime();
    RunSeconds(1);
    EXPECT_EQ(x(), 0);
    EXPECT_EQ(object.localScale(), (Vec3{1, 3, 1}));
    EXPECT_THAT(TakeNotes(), ElementsAre("p ping"));
}

TEST_F(TweenTest, IsFoundByTargetOrIdAndCallbacksMayStartAndKill) {
    Slide(4, 1).Id("a").OnComplete(&probe, [&] {
        EXPECT_FALSE(IsTweening(object));
        Slide(0, 1).OnUpdate(&probe, [&] { KillTweens(object); }).OnComplete(&probe, &Probe::Ping);
    });
    KillTweens("");
    PauseTweens("a");
    RunSeconds(1);
    PlayTweens(object);
    RunSeconds(0.5f);
    EXPECT_NEAR(x(), 2, 1e-3f);
    // Completing puts x at 4 and runs the callback, which starts the slide back. Its first update
    // moves x by 4 * kFrame and then kills it, so its Ping never comes.
    CompleteTweens(object);
    EXPECT_EQ(x(), 4);
    RunSeconds(2);
    EXPECT_NEAR(x(), 4 - 4 * kFrame, 1e-3f);
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(TweenTest, DiesWithItsTargetAndAFaultEndsOnlyItself) {
    Probe& other = NewProbe("other");
    Slide(4, 1).OnComplete(&other, &Probe::Ping);
    DelayedCall(5, {&probe, &Probe::Ping});
    TweenNumber(other, 0, 1, 1, [](float) { throw Fault("on purpose"); });
    TweenField(other, other.tint, kWhite, 1);
    // The slide and the delayed call both belong to the destroyed object, so neither pings, though
    // the slide's listener still lives.
    DestroyNow(object);
    TakeNotes();
    RunSeconds(1);
    EXPECT_EQ(other.tint, kWhite);
    EXPECT_EQ(RunningTweenCount(), 0);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    EXPECT_THAT(TakeProblems(), ElementsAre("other: on purpose"));
}

TEST_F(TweenTest, RotationsTakeTheWayTheirModeAsks) {
    struct Case {
        Vec3 start, end;
        RotateMode mode;
        float seconds;
        Quat expected;
    };
    const Case cases[]{
        {{0, 350, 0}, {0, 30, 0}, RotateMode::Shortest, 0.5f, Quat::Euler({0, 10, 0})},
        {{0, 0, 0}, {0, 180, 0}, RotateMode::Shortest, 0.5f, Quat::Euler({0, 90, 0})},
        {{100, 0, 0}, {160, 0, 0}, RotateMode::Shortest, 0.5f, Quat::Euler({130, 0, 0})},
        {{0, 0, 0}, {0, -720, 0}, RotateMode::Beyond360, 0.1f, Quat::Euler({0, -72, 0})},
        {{0, 0, 0}, {120, 0, 0}, RotateMode::Beyond360, 2.5f, Quat::Euler({300, 0, 0})},
        {{30, 0, 0},
         {0, 90, 0},
         RotateMode::LocalAxisAdd,
         1.5f,
         Quat::Euler({30, 0, 0}) * Quat::Euler({0, 135, 0})},
    };
    for (const Case& c : cases) {
        object.SetLocalEuler(c.start);
        const Tween turn =
            TweenLocalRotation(object, c.end, 1, c.mode).Ease(Ease::Linear).Loops(-1, LoopType::Incremental);
        RunSeconds(c.seconds);
        // The loop is endless; left alive, it would go on turning the object during the next case.
        turn.Kill();
        EXPECT_LT(Angle(object.rotation(), c.expected), 0.05f) << c.end;
    }
}

TEST_F(TweenTest, ShakesEndWhereTheyBeganWhenTheyOverlapOrAreKilled) {
    const Vec3 home{1.1f, 2.2f, 3.3f};
    object.SetLocalPosition(home);
    ShakePosition(object, 1, {.strength = {0, 0.5f, 0}});
    RunFrames(6);
    EXPECT_THAT(Abs(object.localPosition() - home), IsAt({0, 0.5f, 0}));
    // This shake starts while the first one has the object displaced, and must still end where the
    // first began.
    ShakePosition(object, 1);
    RunSeconds(1.1f);
    EXPECT_EQ(object.localPosition(), home);

    ShakePosition(object, 1);
    RunFrames(5);
    KillTweens(object);
    EXPECT_EQ(object.localPosition(), home);

    ShakePosition(object, 1);
    RunFrames(5);
    // A position set from outside wins: killing the shake must not bring back home.
    object.SetLocalPosition(kZero);
    KillTweens(object);
    EXPECT_EQ(object.localPosition(), kZero);
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
    // The path is 1 + 3 long, so half the time covers 2: one to the right and one up. Equal time
    // for each leg would stop at (1, 0, 0).
    TweenPath(object, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, 1).Ease(Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_THAT(object.position(), IsAt({1, 1, 0}));
}

TEST_F(TweenTest, ASequenceTakesStepsWhileItPlays) {
    const Sequence sequence = NewSequence(probe).Append(Slide(4, 1));
    sequence.OnComplete(&probe, &Probe::Ping);
    RunSeconds(0.5f);
    // Added in mid-play: the first slide ends at 1 second, the interval at 1.5, the delay at 2 and
    // the way back at 3. At 2.5 seconds x is therefore halfway, at 2, and the ping is still to
    // come.
    sequence.AppendInterval(0.5f).Append(Slide(0, 1).Delay(0.5f));
    RunSeconds(2);
    EXPECT_NEAR(x(), 2, 1e-3f);
    EXPECT_THAT(TakeNotes(), IsEmpty());
    RunSeconds(0.5f);
    EXPECT_THAT(TakeNotes(), ElementsAre("p ping"));

    NewSequence(probe).Append(Slide(4, 1)).Kill();
    EXPECT_EQ(RunningTweenCount(), 0);
}

}  // namespace
}  // namespace karn
