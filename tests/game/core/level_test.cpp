/*
 * Loads, hides, abandons and deletes levels through LevelManager and checks the order of events
 * and what is left in the scene. The Levels fixture begins in level_02_02, and its Load starts a
 * load, runs five seconds and fails if the load has not ended. Witness notes each stage together
 * with the level that is current at that moment. The last two tests turn to records, which build
 * an object from a template and can be filled from an existing object.
 */
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/routine/scheduler.h"
#include "engine/tween/tween.h"
#include "game/control/player/char_player.h"
#include "game/control/records.h"
#include "game/core/base_behavior.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/sound/music_trigger.h"
#include "game/machines/records.h"
#include "game/story/records.h"
#include "game/ui/records.h"
#include "support/game_test.h"

namespace karn {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes the stages of each load that it lives through.
struct Witness : BaseBehavior {
    std::vector<std::string> seen;

    void OnEnabled() override {
        BaseBehavior::OnEnabled();
        Listen(LevelManager::preLevelFadeInEvent, &Witness::Pre);
        Listen(LevelManager::levelLoadedEvent, &Witness::Loaded);
        Listen(LevelManager::levelInitCompleted, &Witness::Completed);
        Listen(LevelManager::postLevelLoadedEvent, &Witness::Post);
    }
    // An override and not an event handler, so its note shows where Init falls among the events of
    // a load.
    void Init() override { Note("init"); }
    void Pre() { Note("pre"); }
    void Loaded() { Note("loaded"); }
    void Completed() { Note("completed"); }
    void Post() { Note("post"); }
    void Note(std::string_view stage) {
        // The name is read when the stage happens, so "pre" carries the level being left and the
        // later stages the new one.
        seen.push_back(Format("{} {}", stage, LevelManager::Instance().CurLevelName()));
    }
};

class Levels : public GameTest {
protected:
    void SetUp() override { PlayLevel("level_02_02"); }

    static LevelManager& manager() { return LevelManager::Instance(); }
    // The lambda copies the string_view but not its characters, so the name must outlive the
    // delayed call. The callers here pass literals.
    static void StartLoad(std::string_view name, bool hide = false) {
        // From within the next frame, as in play.
        DelayedCall(0, {&manager(),
                        [=] { manager().LoadLevelAndFadeIn(manager().FindLevel(name), 0, 0, {}, hide); }});
    }
    // A failed ASSERT returns from this helper only; the test that called it goes on.
    void Load(std::string_view name, bool hide = false) {
        StartLoad(name, hide);
        RunSeconds(5);
        ASSERT_FALSE(manager().levelLoading);
    }
};

TEST_F(Levels, ALoadRaisesItsStagesInOrderAndAnAbandonedOneRaisesNoMore) {
    const Witness& witness = NewObject("witness").Add<Witness>();
    // Game time stands still from here, so the loads have to advance without it.
    Time().scale = 0;
    StartLoad("level_02_03");
    RunSeconds(0.5f);
    Load("level_03_02");

    // Half a second in, the first load has raised "loaded" but not "completed", and that stage
    // must then never come. "pre level_02_03" already belongs to the second load. The witness gets
    // its Init once, so the second load adds no "init".
    EXPECT_THAT(witness.seen,
                ElementsAre("pre level_02_02", "init level_02_03", "loaded level_02_03", "pre level_02_03",
                            "loaded level_03_02", "completed level_03_02", "post level_03_02"));
    EXPECT_EQ(manager().levelRoot->childCount(), 1);
    EXPECT_EQ(manager().CurChapterName(), "chapter_3");
    EXPECT_EQ(manager().CurChapterPhysicalId(), 2);
    // The text stops after the tens of seconds, so any time below ten seconds matches.
    EXPECT_TRUE(Logged("Loaded level level_03_02. (Time elapsed: 00:00:0"));
}

TEST_F(Levels, AHiddenLevelComesBackAsItWasLeftUntilALoadDestroysAll) {
    // A Ref tests false once its object is destroyed, which the end of this test relies on.
    const Ref<Object> first = manager().CurLevelTop();
    const Ref<Object> entrance = manager().CurEntrance();
    Load("level_02_03", /*hide=*/true);
    EXPECT_FALSE(first->activeByItself());

    Load("level_02_02", /*hide=*/true);
    EXPECT_EQ(manager().CurLevelTop(), first);
    EXPECT_EQ(manager().CurEntrance(), entrance);
    EXPECT_TRUE(first->activeByItself());

    // Without hide the load destroys the kept levels too, even the one with the name that is asked
    // for, so level_02_02 is built anew.
    Load("level_02_02");
    EXPECT_FALSE(first);
    EXPECT_EQ(manager().levelRoot->childCount(), 1);
}

TEST_F(Levels, ChaptersLeadOnBackAndToTheEnd) {
    // An unknown name must not leave her without control.
    manager().FadeOutAndLoadLevel("no such level", {}, kClear);
    RunSeconds(1);
    Drive("expect control true");

    manager().FadeOutAndLoadNextChapter();
    Drive("until screen title \n until level level_03_01 \n wait 4");
    // Going back leads to the first level of the previous chapter, level_02_01, and not to
    // level_02_02, where the test was before.
    manager().LoadPrevChapter();
    Drive("until level level_02_01");
    Load("level_01_01");
    manager().LoadPrevChapter();
    EXPECT_TRUE(Logged("First chapter reached."));

    Load("level_06_01");
    manager().LoadNextChapter(0, 0);
    Drive("until screen credits \n expect level none \n wait 1 \n tap \n until screen start");
    EXPECT_TRUE(Logged("Last chapter reached."));
    // Once the credits are over, the stored level is the first one again.
    EXPECT_EQ(ProgressManager::Instance().LastLevelPlayed(), "level_01_01");
}

TEST_F(Levels, DeletingTheLevelsSparesACrystalThatRestsOnAMachine) {
    CharPlayer& player = CharPlayer::Instance();
    player.SetArrowFly(true);
    // As a child of the level the crystal would be destroyed along with it, unless the deletion
    // takes it out first.
    player.arrowFly->SetParent(manager().CurLevelTop());
    manager().DeleteAllLevels(false);
    // Gives a destruction that is put off to the next frame the chance to show.
    RunFrames(1);
    EXPECT_TRUE(player.arrowFly);
}

TEST_F(Levels, RestartsLeaveNothingBehind) {
    constexpr int kRestarts = 20;
    constexpr int kTitleTweens = 40;  // the title's rays come and go at random, also behind a level
    const auto restart = [this] { Drive("restart \n wait 4"); };
    // One restart comes before the counting, so that restarted levels are compared with a
    // restarted level and not with the first load.
    restart();
    const size_t objects = Service<Scene>().objectCount();
    const size_t routines = Service<Scheduler>().count();
    const int tweens = RunningTweenCount();
    for (int i = 0; i < kRestarts; ++i) restart();
    EXPECT_EQ(Service<Scene>().objectCount(), objects);
    EXPECT_EQ(Service<Scheduler>().count(), routines);
    EXPECT_LE(RunningTweenCount(), tweens + kTitleTweens);
}

TEST_F(Levels, ARecordWhoseTemplateLacksItsBehaviourFailsAndLeavesNothing) {
    const size_t objects = Service<Scene>().objectCount();
    MusicTriggerData record;
    EXPECT_THAT([&] { record.CreateObject(); },
                testing::ThrowsMessage<Fault>(HasSubstr("MusicTrigger script not found!")));
    // The count must be back where it was, so anything made before the throw has to be gone.
    EXPECT_EQ(Service<Scene>().objectCount(), objects);
}

TEST_F(Levels, ACapturedRecordMakesTheSameObjectAgain) {
    Object& placed = Make(
        R"({"name": "song", "position": [1, 2, 3], "scale": 2, "MusicTrigger": {"musicName": "lake", "layerId": 1, "clearLast": false}})");
    MusicTriggerData record;
    record.GetData(placed);
    // Inside the fixture, Load means the member that loads a level, so the namespace is needed to
    // reach the one that loads content.
    record.objectTemplate = karn::Load<Template>("triggers/music");

    Object& made = record.CreateObject();
    const auto fieldsOf = [](Object& object) {
        // Compares everything that Describe lists in one canonical text, so a field added there is
        // covered without a change here.
        return Fields::Capture([&](Fields& fields) { object.Get<MusicTrigger>()->Describe(fields); })
            .Canonical();
    };
    EXPECT_EQ(made.name, "song");
    EXPECT_THAT(made.position(), IsAt({1, 2, 3}));
    EXPECT_THAT(made.localScale(), IsAt({2, 2, 2}));
    EXPECT_EQ(fieldsOf(made), fieldsOf(placed));
}

}  // namespace
}  // namespace karn
