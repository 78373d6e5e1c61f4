// The scenes as they are staged in the real levels, met by playing each level's walkthrough.
#include "drive/script.h"
#include "engine/canvas/canvas.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_io.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/ui_manager.h"
#include "support/game_test.h"

namespace karn {
namespace {

struct InTheMiddleOfAScene {};

/// Breaks off the script when she has been out of the player's hands for a while, for the nth time.
class SceneWatcher : public Viewer {
public:
    explicit SceneWatcher(int scenesToSkip) : _scenesToSkip(scenesToSkip) {}

    void AfterFrame() override {
        constexpr int kFramesIn = 150;
        const bool inScene = !LevelManager::Instance().levelLoading &&
                             ReadStatus().Text("control") == "false" &&
                             UIManager::Instance().PauseButton()->activeInScene() &&
                             !UIManager::Instance().clickBlocker->activeByItself();
        _frames = inScene ? _frames + 1 : 0;
        if (_frames == kFramesIn && _scenesToSkip-- == 0) throw InTheMiddleOfAScene{};
    }
    void SavePicture(const std::string& /*file*/) override {}
    void TakeStats(Report& /*stats*/) override {}

private:
    int _scenesToSkip;
    int _frames = 0;
};

class StagedScenes : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// True when it got to the end of the walkthrough instead.
    bool PlayUpToScene(int number) {
        SceneWatcher watcher(number);
        driver->viewer = &watcher;
        bool finished = true;
        try {
            Drive(Format("include {}/tests/walkthroughs/{}.walk", KARN_SOURCE_DIR, GetParam()));
        } catch (const InTheMiddleOfAScene&) {
            finished = false;
        }
        driver->viewer = nullptr;
        return finished;
    }
};

TEST_P(StagedScenes, APauseHoldsEachAndARestartLeavesALevelThatCanBeFinished) {
    PlayLevel(GetParam());
    int scene = 0;
    for (; !PlayUpToScene(scene); ++scene) {
        SCOPED_TRACE(Format("scene {}", scene));
        Drive("release \n press Pause \n until screen settings");
        const Vec3 girl = PlayerPosition();
        const Vec3 view = GameCamera::Instance().GetPerspPos();
        const Ref<Object> oldLevel = LevelManager::Instance().CurLevelTop();
        Drive("wait 5 \n expect control false");
        EXPECT_THAT(PlayerPosition(), IsAt(girl));
        EXPECT_THAT(GameCamera::Instance().GetPerspPos(), IsAt(view));

        // The walkthrough counts on finding every paper again.
        ProgressIO::data().bonusCollectables.clear();
        UIManager::Instance().collectableScreen->DisableAll();
        Drive("restart");
        ASSERT_FALSE(oldLevel);
    }
    EXPECT_GT(scene, 0);
}

INSTANTIATE_TEST_SUITE_P(Campaign, StagedScenes,
                         testing::Values("level_01_01", "level_02_01", "level_02_02", "level_03_01",
                                         "level_04_03", "level_05_01", "level_05_05", "level_06_01",
                                         "level_06_02"),
                         [](const auto& level) { return level.param; });

}  // namespace
}  // namespace karn
