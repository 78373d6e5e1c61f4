#include "platform/shell.h"

#include <GLES3/gl3.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "backend/gl/offscreen.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset.h"
#include "engine/input/touches.h"
#include "engine/system/clock.h"
#include "game/core/progress/progress_io.h"
#include "mix/ticks.h"
#include "mix/wav_file.h"
#include "support/engine_test.h"

namespace karn {
namespace {

/// The shells' sound card writes what it plays to this file, in real time, as a sound card plays it. Each
/// shell of the run writes it anew. Set before the first device opens, as the sound library reads its
/// settings once.
const std::string& HeardFile() {
    struct Files {
        Files() {
            const std::filesystem::path folder = std::filesystem::temp_directory_path();
            const std::string run = std::to_string(getpid());
            heard = (folder / ("karn-heard-" + run + ".wav")).string();
            settings = (folder / ("karn-sound-" + run + ".conf")).string();
            std::ofstream(settings)
                << "[general]\nchannels = stereo\nsample-type = float32\nfrequency = 44100\n"
                << "[wave]\nfile = " << heard << "\n";
            setenv("ALSOFT_DRIVERS", "wave", 1);
            setenv("ALSOFT_CONF", settings.c_str(), 1);
        }
        ~Files() {
            std::filesystem::remove(heard);
            std::filesystem::remove(settings);
        }
        std::string heard;
        std::string settings;
    };
    static const Files files;
    return files.heard;
}

class ShellTest : public EngineTest {
protected:
    ShellTest() {
        HeardFile();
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

// Closed, the game glides its sound to silence before it lets the sound card go, rather than cut it off.
TEST_F(ShellTest, ClosedItGlidesToSilenceBeforeItEnds) {
    using Wall = std::chrono::steady_clock;
    // Frames 10 ms apart, for `time` from the last one that was slow, or until `done`.
    const auto runFor = [&](Wall::duration time, const std::function<bool()>& done) {
        for (Wall::time_point end = Wall::now() + time; Wall::now() < end && !done();) {
            const Wall::time_point start = Wall::now();
            shell->Frame(std::chrono::duration<double>(start.time_since_epoch()).count());
            if (Wall::now() - start > std::chrono::milliseconds(200)) end = Wall::now() + time;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    AudioSource& source = *Make(R"({"AudioSource": {"loop": true}})").Get<AudioSource>();
    source.clip = Load<AudioClip>("machine/machine_crystal_idle");
    source.Play();
    // The menu's first picture takes seconds under the sanitizers, and the tune that has just begun runs dry
    // in it. What is heard before the close should be the game as it plays on: long enough after the last
    // slow frame for every stream to have all its pieces ahead.
    runFor(std::chrono::milliseconds(1500), [] { return false; });
    shell->Close();
    runFor(std::chrono::seconds(1), [&] { return shell->closed(); });
    EXPECT_TRUE(shell->closed());
    shell.reset();

    Recording sound = ReadWav(HeardFile());
    ASSERT_EQ(sound.channels, 2);
    const auto loudest = [&](float from, float to) {
        float most = 0;
        for (auto i = static_cast<size_t>(from * static_cast<float>(sound.rate)) * 2;
             i < static_cast<size_t>(to * static_cast<float>(sound.rate)) * 2; ++i)
            most = std::max(most, std::abs(sound.samples[i]));
        return most;
    };
    ASSERT_GT(loudest(sound.seconds() - 0.4f, sound.seconds() - 0.2f), 1e-2f) << "nothing sounded";
    EXPECT_LT(loudest(sound.seconds() - 0.01f, sound.seconds()), 1e-5f) << "it was cut off";
    // From a little before the close to the silence of the sound card after it.
    sound.samples.erase(sound.samples.begin(), sound.samples.end() - sound.rate / 2 * 2);
    sound.samples.resize(sound.samples.size() + static_cast<size_t>(sound.rate) / 10 * 2);
    for (const Tick& tick : Ticks(sound))
        ADD_FAILURE() << "a tick of " << tick.step << " at " << tick.seconds << " s, over " << tick.around;
}

// With nothing sounding there is nothing to wait for.
TEST_F(ShellTest, ClosedInSilenceItEndsAtOnce) {
    shell->Close();
    EXPECT_TRUE(shell->closed());
}

}  // namespace
}  // namespace karn
