/*
 * Checks the life of scene objects: handles, parenting, the order of creation and enabling, the
 * steps of a frame, and events. Probes write each hook into a shared list of notes, and taking the
 * notes empties it, so each comparison covers just what happened since the last taking. Faults
 * thrown by listeners are collected apart, as problems.
 */
#include "engine/tween/tween.h"
#include "probe.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SceneTest = ProbeTest;

TEST_F(SceneTest, HandlesEmptyAtTheEndOfTheFrameAndNeverComeBack) {
    const Ref<Object> top = NewObject("top");
    const Ref<Probe> probe = NewObject("child", top).Add<Probe>();
    TakeNotes();
    Destroy(top);
    Destroy(top);
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_THAT(TakeNotes(), ElementsAre("child disabled", "child destroyed"));
    // New objects may take over what the destroyed ones left, and the old handles must not lead to
    // them.
    for (int i = 0; i < 5; ++i) NewObject("heir");
    EXPECT_FALSE(top);
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Ping(), Fault);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
    Object& parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Object& child = Make(R"({"position": [5, 0, 0]})");
    child.SetParent(parent);
    EXPECT_THAT(child.position(), IsAt({5, 0, 0}));
    EXPECT_THAT(child.worldScale(), IsAt(kOne));
    EXPECT_THAT(child.forward(), IsAt(kForward));
    parent.SetPosition({1, 12, 3});
    EXPECT_THAT(child.position(), IsAt({5, 10, 0}));
    EXPECT_THROW(parent.SetParent(child), Fault);

    // A scale of 0 cannot be divided out, so the world pose cannot be kept here; only finite
    // numbers are asked for.
    child.SetParent(Make(R"({"scale": 0})"));
    EXPECT_TRUE(std::isfinite(Length(child.localPosition()) + Length(child.localScale())));
}

TEST_F(SceneTest, ASubtreeIsCreatedThenEnabledAndItsInactivePartsWait) {
    Object& top = Make(R"({"name": "a", "Probe": {}, "children": [
        {"name": "b", "Probe": {"enabled": false}}, {"name": "c", "active": false, "Probe": {}}]})");
    // "b" is created though switched off, but "c" waits until it is first active. Creation goes
    // through the subtree before enabling begins.
    EXPECT_THAT(TakeNotes(), ElementsAre("a created", "b created", "a enabled"));
    EXPECT_FALSE(FindInScene("c"));
    top.FindChild("c")->SetActive(true);
    top.SetActive(false);
    top.SetActive(true);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("c created", "c enabled", "a disabled", "c disabled", "a enabled", "c enabled"));
}

// The Ref is taken by value so that the coroutine keeps its own copy; a reference to the caller's
// temporary would dangle after the first wait.
Routine NoteAtFrameEnd(Ref<Probe> probe) {
    co_await NextFrame();
    probe->Note("routine");
    co_await EndOfFrame();
    probe->Note("end");
}

TEST_F(SceneTest, TheFrameRunsItsStepsInOrder) {
    Probe& probe = NewProbe("p");
    probe.ticks = true;
    RunFrames(1, 0);
    EXPECT_THAT(TakeNotes(), ElementsAre("p started", "p tick", "p late"));
    probe.StartRoutine(NoteAtFrameEnd(probe));
    DelayedCall(0, {&probe, &Probe::Ping});
    // Destruction waits for the end of the frame, so the other steps of this last frame still
    // reach the probe.
    Destroy(probe.object());
    RunFrames(1, 0.04f);
    EXPECT_THAT(TakeNotes(), ElementsAre("p physics", "p physics", "p tick", "p ping", "p routine", "p late",
                                         "p end", "p disabled", "p destroyed"));
}

class Listener : public Probe {
public:
    Event<> event;

    void ListenForNow() { Listen(event, &Listener::Ping); }
    void Leave() { event.Remove(this, &Probe::Ping); }
    void Fail() { throw Fault("on purpose"); }
};

TEST_F(SceneTest, EventChangesCountFromTheNextRaiseAndAFaultStopsNoOtherListener) {
    auto& a = NewObject("a").Add<Listener>();
    Probe& gone = NewProbe("gone");
    a.event.Add(&a, &Listener::Leave);
    a.event.Add(&a, &Probe::Ping);
    a.event.Add(&gone, &Probe::Ping);
    a.event.Add(&a, &Probe::Ping);
    DestroyNow(gone.object());
    TakeNotes();
    a.event.Raise();
    // Leave takes away one Ping during the first raise, yet both still run; the second raise has
    // one left. The destroyed listener's entry is passed over.
    EXPECT_THAT(TakeNotes(), ElementsAre("a ping", "a ping"));
    a.event.Raise();
    EXPECT_THAT(TakeNotes(), ElementsAre("a ping"));

    a.event.Clear();
    a.event.Add(&a, &Listener::Fail);
    a.event.Add(&a, &Probe::Ping);
    a.event.Raise();
    EXPECT_THAT(TakeNotes(), ElementsAre("a ping"));
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("a: on purpose")));
}

TEST_F(SceneTest, ListeningEndsWithTheEnabledSpell) {
    auto& a = NewObject("a").Add<Listener>();
    a.ListenForNow();
    EXPECT_TRUE(a.event.HasListeners());
    // Switching off ends what Listen set up, and switching on again does not restore it.
    a.Switch(false);
    a.Switch(true);
    TakeNotes();
    a.event.Raise();
    EXPECT_THAT(TakeNotes(), IsEmpty());
}

TEST_F(SceneTest, ACallbackMayClearItself) {
    Probe& probe = NewProbe("p");
    const auto word = std::make_shared<int>();
    Action action;
    action = {&probe, [&, word] {
                  action = {};
                  // The count is 2 while the captured copy lives beside the local one, which shows
                  // that clearing the action did not free the running callback.
                  probe.count = static_cast<int>(word.use_count());
              }};
    action();
    EXPECT_EQ(probe.count, 2) << "what it captured outlives the call";
}

}  // namespace
}  // namespace karn
