/*
 * Checks when routines run, wait and stop. The runner's routines count turns or write notes; the
 * tests start them, advance the engine's frames and compare the counts, notes and reported
 * problems with what the waits should give.
 */
#include "engine/system/clock.h"
#include "probe.h"

namespace karn {
namespace {

using testing::ElementsAre;

class Runner : public Probe {
public:
    RoutineId slot;

    Routine Count(Wait wait) {
        while (true) {
            ++count;
            co_await wait;
        }
    }

    Routine Inner(bool fail) {
        Note("inner");
        co_await NextFrame();
        if (fail) throw Fault("on purpose");
    }

    Routine Outer(bool fail) {
        co_await Inner(fail);
        Note("outer");
    }

    Routine ReplaceSelf() {
        // The new routine runs to its first wait inside this call, so "inner" is noted before "ran
        // on"; this one then ends at its own next wait.
        RestartRoutine(slot, Inner(false));
        Note("ran on");
        co_await NextFrame();
        Note("too far");
    }
};

class RoutineTest : public ProbeTest {
protected:
    // The runner below is made before this body runs, so this drops its created and enabled notes.
    RoutineTest() { TakeNotes(); }

    Runner& runner = NewObject("r").Add<Runner>();
};

TEST_F(RoutineTest, WaitsFollowTheirClocks) {
    struct Case {
        Wait wait;
        float scale;
        int turns;
    };
    // The first turn comes at once. In one second, waits of 0.5 seconds add two more, waits of a
    // frame add 60, and scaled waits add none at scale 0.
    for (const Case& c : {Case{Seconds(0.5f), 1, 3}, Case{Seconds(0), 1, 61}, Case{Seconds(0.5f), 0, 1},
                          Case{RealSeconds(0.5f), 0, 3}, Case{EndOfFrame(), 0, 61}}) {
        Time().scale = c.scale;
        runner.count = 0;
        runner.RestartRoutine(runner.slot, runner.Count(c.wait));
        RunSeconds(1);
        EXPECT_EQ(runner.count, c.turns);
    }
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesAndInvocationsButSwitchingOffDoesNot) {
    const RoutineId id = runner.StartRoutine(runner.Count(NextFrame()));
    runner.Invoke(&Probe::Ping, 0.5f);
    runner.Switch(false);
    RunFrames(1);
    runner.object().SetActive(false);
    runner.object().SetActive(true);
    RunSeconds(1);
    // One turn came at the start and one in the frame after switching off; reactivating the object
    // brings back neither the routine nor the pending ping.
    EXPECT_EQ(runner.count, 2);
    EXPECT_FALSE(id.IsRunning());
    EXPECT_THAT(TakeNotes(), ElementsAre("r disabled"));
}

TEST_F(RoutineTest, OneThatReplacesItselfRunsOnToItsNextWait) {
    runner.RestartRoutine(runner.slot, runner.ReplaceSelf());
    EXPECT_TRUE(runner.slot.IsRunning());
    RunFrames(3);
    EXPECT_THAT(TakeNotes(), ElementsAre("r inner", "r ran on"));
}

TEST_F(RoutineTest, AFaultEndsTheRoutineAndWhatAwaitsItButNoOther) {
    runner.StartRoutine(runner.Outer(true));
    runner.StartRoutine(runner.Outer(false));
    RunFrames(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("r inner", "r inner", "r outer"));
    EXPECT_THAT(TakeProblems(), ElementsAre("r: on purpose"));
}

}  // namespace
}  // namespace karn
