#include "platform/shell.h"

#include <GLES3/gl3.h>

#include <array>
#include <filesystem>

#include "backend/gl/offscreen.h"
#include "engine/input/touches.h"
#include "engine/system/clock.h"
#include "game/core/progress/progress_io.h"
#include "support/engine_test.h"

namespace karn {
namespace {

class ShellTest : public EngineTest {
protected:
    ShellTest() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        engine.reset();  // the shell brings its own
        shell.emplace(host);
        shell->SetSurface(64, 36);
    }

    void Frame() { shell->Frame(now += kFrame); }

    static GLint ViewportWidth() {
        std::array<GLint, 4> box{};
        glGetIntegerv(GL_VIEWPORT, box.data());
        return box[2];
    }

    OffscreenContext context;
    std::optional<Shell> shell;
    double now = 0;
};

TEST_F(ShellTest, TheMouseIsOneFingerOrTwo) {
    const std::pair<Shell::Mouse, size_t> steps[]{
        {{.space = true}, 0}, {{.left = true}, 1}, {{.left = true, .space = true}, 2}, {{}, 0},
        {{.right = true}, 2}, {{.left = true}, 1},
    };
    for (const auto& step : steps) {
        shell->SetMouse(step.first);
        Frame();
        Frame();
        EXPECT_EQ(CurrentTouches().size(), step.second) << "step " << &step - steps;
    }
}

TEST_F(ShellTest, HiddenItSavesLetsGoAndStandsStill) {
    for (int i = 0; i < 5; ++i) Frame();
    shell->FingerDown(7, {0.5f, 0.5f});
    Frame();
    const double hiddenAt = Time().realNow;

    shell->SetHidden(true);
    EXPECT_TRUE(std::filesystem::exists(ProgressIO::FilePath()));
    glViewport(0, 0, 1, 1);
    shell->Frame(now += 100);
    EXPECT_EQ(ViewportWidth(), 1) << "it drew";
    EXPECT_EQ(Time().realNow, hiddenAt);

    shell->SetHidden(false);
    Frame();
    EXPECT_EQ(ViewportWidth(), 64);
    EXPECT_LT(Time().realNow - hiddenAt, Clock::kLongestFrame / 2);
    EXPECT_EQ(CurrentTouches().at(0).phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace karn
