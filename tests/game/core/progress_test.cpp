/*
 * Checks how progress is kept in memory and on disk, also when the file is unreadable, the disk is
 * full, the folder cannot be written or the process dies while saving. Tests that need an earlier
 * file write it before the game boots. OnDisk decodes the file afresh on each call, so it shows
 * what was really written and not what ProgressManager holds.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "engine/system/storage.h"
#include "game/core/progress/progress_format.h"
#include "game/core/progress/progress_io.h"
#include "game/core/progress/progress_manager.h"
#include "support/game_test.h"

namespace karn {
namespace {

class Progress : public GameTest {
protected:
    static ProgressManager& store() { return ProgressManager::Instance(); }
    static std::optional<PlayerProgress> OnDisk() {
        // An absent file counts as empty text, which does not decode, so the result is then empty.
        return DecodeProgress(ReadWholeFile(ProgressIO::FilePath()).value_or(""));
    }
};

TEST_F(Progress, ReachedOnlyMovesOnAndPapersCountOnce) {
    Boot();
    EXPECT_TRUE(store().IsFirstTime());
    // The second level comes earlier in the game, so it changes the level last played but not the
    // furthest one reached.
    for (const char* level : {"level_03_01", "level_02_02"}) store().SetLastLevel(level);
    for (const char* key : {"a", "b", "a"}) store().SaveBonusCollectable("level_02_02", key);

    EXPECT_EQ(OnDisk(), (PlayerProgress{"level_03_01", "level_02_02", {{"level_02_02", {"a", "b"}}}}));
    EXPECT_EQ(store().BonusCollecetableCount(), 2);
    EXPECT_TRUE(store().HasBonusCollectable("b"));
    EXPECT_FALSE(store().HasBonusCollectable("level_03_01", "b"));

    store().SetLastLevelPlayed("a level that is gone");
    engine->SetPaused(true);
    // A level that does not exist must not reach the file; the first level stands there instead.
    EXPECT_EQ(OnDisk()->lastLevelPlayed, "level_01_01");

    store().ClearProgress();
    EXPECT_EQ(OnDisk(), PlayerProgress{});
    EXPECT_TRUE(store().IsFirstTime());
}

TEST_F(Progress, AnUnreadableFileIsKeptAside) {
    ASSERT_TRUE(ReplaceFile(ProgressIO::FilePath(), "not progress"));
    Boot();
    EXPECT_TRUE(store().IsFirstTime());
    EXPECT_TRUE(Logged("cannot be read"));
    store().SaveProgress();
    // The save replaces the progress file, so the old bytes must by then lie beside it.
    EXPECT_EQ(ReadWholeFile(ProgressIO::FilePath() + ".unreadable"), "not progress");
}

TEST_F(Progress, AFullDiskCostsAnErrorLineAndLeavesTheOldFile) {
    const PlayerProgress old{"level_02_02", "level_02_02", {}};
    ASSERT_TRUE(ReplaceFile(ProgressIO::FilePath(), EncodeProgress(old)));
    Boot();
    // Writes to /dev/full fail for want of space. Saving goes through the ".new" file first, so
    // the failure strikes before the old progress is touched.
    std::filesystem::create_symlink("/dev/full", ProgressIO::FilePath() + ".new");

    store().SaveBonusCollectable("level_02_02", "a");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("No space left")));
    EXPECT_FALSE(Logged("Progress saved!"));
    EXPECT_EQ(OnDisk(), old);
}

TEST_F(Progress, AFolderThatCannotBeWrittenDoesNotStopTheGame) {
    PlayLevel("level_02_02");
    // No folder can be created under /proc, not even by root.
    App().host.dataFolder = "/proc/karn";
    Drive("restart \n until control true");
    EXPECT_THAT(TakeProblems(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
}

TEST_F(Progress, ASaveKilledAtAnyMomentLeavesTheOldProgressOrTheNew) {
    const PlayerProgress small{"level_02_01", "level_02_01", {}};
    const PlayerProgress large{"level_06_02", "level_06_01", {{"level_01_01", {std::string(200'000, 'p')}}}};
    ASSERT_TRUE(ReplaceFile(ProgressIO::FilePath(), EncodeProgress(small)));

    // Forty children live from 0 to 7800 microseconds, so the kills fall at different points of a
    // save.
    for (useconds_t lifetime = 0; lifetime < 8000; lifetime += 200) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // Only the child, where fork returned 0, enters this loop, and it stays there until it is
        // killed.
        for (int turn = 0; saver == 0; ++turn) {
            ProgressIO::data() = turn % 2 == 0 ? large : small;
            ProgressIO::Save();
        }
        usleep(lifetime);
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);
        // An absent or half-written file decodes to nothing, which equals neither record.
        ASSERT_TRUE(OnDisk() == small || OnDisk() == large) << "killed after " << lifetime << " microseconds";
    }
}

}  // namespace
}  // namespace karn
