#include "backend/al/speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "backend/al/channel.h"
#include "backend/al/decoder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/library.h"
#include "mix/spectrum.h"
#include "mix/ticks.h"
#include "support/engine_test.h"

namespace karn {
namespace {

using Sound = std::vector<float>;

constexpr int kRate = Speakers::kMixRate;
constexpr int kFramesPerSecond = 50;

float Level(const Sound& sound) {  // RMS
    double sum = 0;
    for (const float sample : sound) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(sound.size())));
}

/// Hears the real mix, through a device that renders on request.
class SpeakersTest : public EngineTest {
protected:
    SpeakersTest() {
        const std::array<ALCint, 9> format{ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,           ALC_FREQUENCY, kRate,
                                           ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
        context = alcCreateContext(device, format.data());
        alcMakeContextCurrent(context);
        speakers.emplace(Speakers::Output::CurrentContext);
    }

    ~SpeakersTest() override {
        speakers.reset();
        EXPECT_EQ(alGetError(), AL_NO_ERROR);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    Sound Hear(float seconds) {
        constexpr int kStep = kRate / kFramesPerSecond;
        Sound sound;
        for (int frame = 0; frame < RoundToInt(seconds * kFramesPerSecond); ++frame) {
            RunFrames(1, 1.0f / kFramesPerSecond);
            speakers->Update();
            sound.resize(sound.size() + kStep);
            alcRenderSamplesSOFT(device, &sound[sound.size() - kStep], kStep);
        }
        return sound;
    }

    /// As while the application is hidden: no frames run, and the device plays on. The speakers are looked
    /// at as often as a hidden game looks at them.
    Sound HearHidden(float seconds) {
        constexpr size_t kStep = kRate / 100;
        speakers->SetSuspended(true);
        Sound sound(static_cast<size_t>(RoundToInt(seconds * kRate)));
        for (size_t at = 0; at < sound.size(); at += kStep) {
            speakers->Update();
            alcRenderSamplesSOFT(device, &sound[at],
                                 static_cast<ALCsizei>(std::min(kStep, sound.size() - at)));
        }
        speakers->SetSuspended(false);
        return sound;
    }

    ALCdevice* device = alcLoopbackOpenDeviceSOFT(nullptr);
    ALCcontext* context = nullptr;
    std::optional<Speakers> speakers;
    AudioSource& source = *Make(R"({"AudioSource": {"group": "a", "loop": true}})").Get<AudioSource>();
};

TEST_F(SpeakersTest, OneShotsAddUpAndEnd) {
    AudioClip& click = Load<AudioClip>("ui/menu_click_1");
    source.PlayOneShot(click, 0.2f);
    const float one = Level(Hear(click.length() + 0.2f));
    EXPECT_GT(one, 1e-3f);

    source.PlayOneShot(click, 0.2f);
    source.PlayOneShot(click, 0.4f);
    EXPECT_NEAR(Level(Hear(click.length() + 0.2f)) / one, 3, 0.1f);
    EXPECT_LT(Level(Hear(0.5f)), 1e-5f);
}

TEST_F(SpeakersTest, WholeAndStreamedClipsLoopWithoutASeam) {
    for (const char* name : {"machine/machine_crystal_idle", "ambience/mine"}) {
        SCOPED_TRACE(name);
        source.clip = Load<AudioClip>(name);
        const float length = source.clip->length();
        Decoder decoder(*source.clip);
        const size_t samples = decoder.Read(length + 1, false).size();
        EXPECT_NEAR(length, static_cast<float>(samples) / decoder.channels() / decoder.rate(), 1e-3f);
        const auto period = static_cast<size_t>(RoundToInt(length * kRate));

        source.Play();
        const Sound sound = Hear(length + 1);
        Sound change;
        for (size_t i = kRate / 4; i + period < sound.size(); ++i)
            change.push_back(sound[i + period] - sound[i]);
        EXPECT_LT(Level(change), Level(sound) * 0.01f);
    }
}

// A browser resamples each piece of a stream by itself, and would tick at every join; and one at half the
// rate would be decoded whole as it opens.
TEST_F(SpeakersTest, EveryStreamedClipIsStoredAtTheRateOfTheMix) {
    for (const std::string& name : Service<Library>().List(AudioClip::kFolder, AudioClip::kExtension)) {
        const AudioClip& clip = Load<AudioClip>(name);
        if (clip.length() > Channel::kLongestWholeClip) {
            EXPECT_EQ(Decoder(clip).storedRate(), kRate) << name;
        }
    }
}

// Interpolated plainly on its way to the mix, a step kept at half the rate comes with the mirror image of its
// band above 11 kHz, a fizz only some 20 dB under the step.
TEST_F(SpeakersTest, EveryStepKeptAtHalfTheRateReachesTheMixWithoutAMirrorImage) {
    constexpr double kMirror = kRate / 4.0;  // Hz, about which a doubling mirrors the old band
    constexpr Band image{11500, 20000};      // Hz, above the dip at the mirror itself
    const Band mirrored{2 * kMirror - image.high, 2 * kMirror - image.low};
    constexpr double kMostImage = -30;  // dB against the band that it mirrors
    int steps = 0;
    for (const std::string& name : Service<Library>().List(AudioClip::kFolder, AudioClip::kExtension)) {
        if (!name.starts_with("steps/")) continue;
        AudioClip& step = Load<AudioClip>(name);
        ASSERT_EQ(Decoder(step).storedRate(), kRate / 2) << name;
        source.PlayOneShot(step);
        const std::vector<double> shares =
            BandShares({kRate, 1, Hear(step.length() + 0.1f)}, {image, mirrored});
        const double level = 10 * std::log10(shares[0] / shares[1]);
        EXPECT_LT(level, kMostImage) << name << ": its mirror image lies only " << -level << " dB under";
        ++steps;
    }
    EXPECT_GE(steps, 30);
}

// Both loops start in the middle of their waves: one is streamed, one whole.
TEST_F(SpeakersTest, NothingTicksAsALoopStartsStopsPausesOrChangesClip) {
    Sound sound = Hear(0.1f);
    const auto then = [&](const std::function<void()>& change, float seconds = 0.3f) {
        change();
        const Sound more = Hear(seconds);
        sound.insert(sound.end(), more.begin(), more.end());
    };
    then([&] {
        source.clip = Load<AudioClip>("ambience/mine");
        source.Play();
    });
    then([&] { source.Pause(); });
    then([&] { source.Resume(); });
    // The whole one comes round to its start a few times, where its fade must not be heard again.
    AudioClip& whole = Load<AudioClip>("machine/machine_crystal_idle");
    then(
        [&] {
            source.clip = whole;
            source.Play();
        },
        3 * whole.length() + 0.3f);
    then([&] { speakers->SetSuspended(true); });
    then([&] { speakers->SetSuspended(false); });
    then([&] { source.Stop(); });
    then([&] { source.Play(); });
    then([&] { source.Stop(); });
    // A one-shot that also starts in the middle of its wave, but falls silent before its end.
    then([&] { source.PlayOneShot(Load<AudioClip>("elements/lab_bubbles")); });
    then([] {});
    then([] {});
    then([] {});
    then([] {});
    ASSERT_GT(Level(sound), 1e-2f);
    for (const Tick& tick : Ticks({kRate, 1, sound}))
        ADD_FAILURE() << "a tick of " << tick.step << " at " << tick.seconds << " s, over " << tick.around;
}

TEST_F(SpeakersTest, AOneShotKeepsItsAttack) {
    // The step of all that starts furthest from zero, in the steps of its first few ms.
    AudioClip& step = Load<AudioClip>("steps/tree_3");
    Decoder decoder(step);
    const std::vector<int16_t> made = decoder.Read(0.005f, false);
    Sound expected;
    for (const int16_t sample : made) expected.push_back(static_cast<float>(sample) / 32768 * 0.5f);

    source.PlayOneShot(step, 0.5f);
    Sound heard = Hear(1.0f / kFramesPerSecond);
    heard.resize(static_cast<size_t>(kRate * 0.005f));
    EXPECT_NEAR(Level(heard) / Level(expected), 1, 0.05f);
}

TEST_F(SpeakersTest, EveryWayOfFallingSilentIsHeardAndUndone) {
    source.clip = Load<AudioClip>("env/waterfall");
    source.Play();
    const float full = Level(Hear(0.5f));
    const std::function<void(bool)> silencers[]{
        [&](bool on) { on ? source.Pause() : source.Resume(); },
        [&](bool on) { on ? source.Stop() : source.Play(); },
        [&](bool on) {
            MixerSnapshot{"", {{"a", on ? 0.0f : 1.0f}}}.TransitionTo(0);
        },
    };
    for (const auto& silence : silencers) {
        silence(true);
        EXPECT_GT(Level(Hear(0.04f)), full * 0.1f) << "it should fade, not cut";
        Hear(0.1f);
        EXPECT_LT(Level(Hear(0.2f)), 1e-5f);
        silence(false);
        EXPECT_GT(Level(Hear(0.5f)), full * 0.5f);
    }

    speakers->SetSuspended(true);
    Hear(0.1f);
    EXPECT_LT(Level(Hear(0.2f)), 1e-5f);
    speakers->SetSuspended(false);
    EXPECT_GT(Level(Hear(0.5f)), full * 0.5f);
}

struct Found {
    float seconds = 0;   // into the whole
    float likeness = 0;  // 1 where it is the very same
};

/// Where in `whole`, from `from` on and for `within` seconds, `piece` is most alike.
Found Find(const Sound& piece, const Sound& whole, float from, float within) {
    const auto energy = [](const float* samples, size_t count) {
        double sum = 0;
        for (size_t i = 0; i < count; ++i) sum += samples[i] * samples[i];
        return sum;
    };
    const double pieceEnergy = energy(piece.data(), piece.size());
    Found best;
    const auto first = static_cast<size_t>(from * kRate);
    for (size_t at = first; at < first + static_cast<size_t>(within * kRate); ++at) {
        if (at + piece.size() > whole.size()) break;
        double product = 0;
        for (size_t i = 0; i < piece.size(); ++i) product += piece[i] * whole[at + i];
        const double likeness = product / std::sqrt(pieceEnergy * energy(&whole[at], piece.size()) + 1e-30);
        if (likeness > best.likeness) best = {static_cast<float>(at) / kRate, static_cast<float>(likeness)};
    }
    return best;
}

// A player who takes a call in the middle of a scene comes back to its sound where it was: shown, a stream
// and a whole clip each go on from the very sample at which they were silenced, however often they are
// hidden, in step with the game, which stood still meanwhile.
TEST_F(SpeakersTest, HiddenASoundIsHeldWhereItWasAndGoesOnFromThereWhenShown) {
    constexpr float kHidden = 3;        // seconds: longer than a stream has queued
    constexpr float kGlideUp = 0.1f;    // seconds after the show that are not compared
    constexpr float kPiece = 0.1f;      // seconds compared
    constexpr float kSearched = 0.15f;  // seconds either side of where it should be
    constexpr float kMostAstray = 0.003f;
    constexpr std::array kShownFor{0.4f, 0.7f, 0.3f};  // seconds between one hide and the next
    struct Case {
        const char* clip;
        bool streamed;
    };
    for (const auto& [name, streamed] :
         {Case{"story/machine_triggered_202", false}, Case{"ambience/mine", true}}) {
        SCOPED_TRACE(name);
        AudioClip& clip = Load<AudioClip>(name);
        ASSERT_EQ(clip.length() > Channel::kLongestWholeClip, streamed);
        const auto play = [&] {
            source.Stop();
            Hear(0.2f);
            source.clip = clip;
            source.Play();
        };
        play();
        const Sound unbroken = Hear(0.5f + 1.4f + kSearched + kPiece);

        play();
        Sound heard = Hear(0.5f);
        float played = 0.5f;  // seconds of the clip
        for (const float shownFor : kShownFor) {
            const Sound hidden = HearHidden(kHidden);
            EXPECT_LT(Level(Sound(hidden.begin() + kRate / 5, hidden.end())), 1e-5f);
            const Sound shown = Hear(shownFor);
            const Sound piece(shown.begin() + static_cast<ptrdiff_t>(kGlideUp * kRate),
                              shown.begin() + static_cast<ptrdiff_t>((kGlideUp + kPiece) * kRate));
            const float expected = played + kGlideUp;
            const Found found = Find(piece, unbroken, expected - kSearched, 2 * kSearched);
            EXPECT_GT(found.likeness, 0.99f) << "what follows the show is not what followed the hiding";
            EXPECT_NEAR(found.seconds, expected, kMostAstray)
                << "it went on from elsewhere, at " << played << " s";
            played += shownFor;
            heard.insert(heard.end(), hidden.begin(), hidden.end());
            heard.insert(heard.end(), shown.begin(), shown.end());
        }
        for (const Tick& tick : Ticks({kRate, 1, heard}))
            ADD_FAILURE() << "a tick of " << tick.step << " at " << tick.seconds << " s, over "
                          << tick.around;
    }
}

// Hidden just before its end, a one-shot has run out by the time it is held: its tail is still heard once
// shown.
TEST_F(SpeakersTest, AOneShotThatEndsAsItGlidesToSilenceKeepsItsTailForTheShow) {
    constexpr float kTail = 0.08f;  // seconds
    AudioClip& shot = Load<AudioClip>("machine/machine_crystal_idle");
    source.PlayOneShot(shot);
    const Sound unbroken = Hear(shot.length() + 0.1f);
    const float hiddenAt = shot.length() - kTail;

    source.PlayOneShot(shot);
    Hear(hiddenAt);
    HearHidden(1);
    const Sound shown = Hear(kTail);
    // It glides up over most of the tail, so it is only somewhat like it.
    const Found found = Find(shown, unbroken, hiddenAt - 0.5f, 1);
    EXPECT_GT(found.likeness, 0.8f) << "the tail was lost";
    EXPECT_NEAR(found.seconds, hiddenAt, 0.003f);
    Hear(0.1f);
    EXPECT_LT(Level(Hear(0.2f)), 1e-5f) << "it played again";
}

// Where a device takes a while to play again after a show, a held sound moves on by as much as the game ran
// meanwhile: a loop comes round, and one that would pass its end stays silent.
TEST_F(SpeakersTest, AHeldSoundSkipsAsFarAsTheGameRanOn) {
    constexpr float kStep = 1.0f / kFramesPerSecond;
    struct Case {
        const char* clip;
        bool loop;
        float heldAt;
        float skipped;
    };
    for (const auto& [name, loop, heldAt, skipped] :
         {Case{"ambience/mine", false, 1.0f, 0.6f}, Case{"machine/machine_crystal_idle", true, 1.8f, 0.5f},
          Case{"story/machine_triggered_202", false, 3.0f, 1.0f}}) {
        SCOPED_TRACE(name);
        const AudioClip& clip = Load<AudioClip>(name);
        ClipBuffers buffers;
        const auto hear = [&](Channel& channel, float seconds) {
            Sound sound;
            for (int frame = 0; frame < RoundToInt(seconds / kStep); ++frame) {
                channel.Follow({1, loop, true}, kStep);
                sound.resize(sound.size() + kRate / kFramesPerSecond);
                alcRenderSamplesSOFT(device, &sound[sound.size() - kRate / kFramesPerSecond],
                                     kRate / kFramesPerSecond);
            }
            return sound;
        };
        Sound unbroken;
        {
            Channel channel(clip, buffers, 1);
            unbroken = hear(channel, heldAt + skipped + 0.4f);
        }
        Channel channel(clip, buffers, 1);
        hear(channel, heldAt);
        channel.Silence();
        Sound rest(kRate / 10);
        alcRenderSamplesSOFT(device, rest.data(), static_cast<ALCsizei>(rest.size()));
        channel.Hold();
        channel.Skip(skipped);
        const Sound shown = hear(channel, 0.2f);
        const Sound piece(shown.begin() + kRate / 10, shown.end());
        if (heldAt + skipped > clip.length() && !loop) {
            EXPECT_LT(Level(piece), 1e-5f) << "it played on past its end";
            continue;
        }
        const float expected = heldAt + skipped + 0.1f;
        const Found found = Find(piece, unbroken, expected - 0.15f, 0.3f);
        EXPECT_GT(found.likeness, 0.99f);
        EXPECT_NEAR(found.seconds, expected, 0.003f);
    }
}

// A phone whose frames come slower than a piece of a stream lasts still hears the stream unbroken.
TEST_F(SpeakersTest, AStreamPlaysOnThroughFramesSlowerThanItsPieces) {
    constexpr float kSlowFrame = 0.4f;  // seconds
    source.clip = Load<AudioClip>("ambience/mine");
    source.Play();
    Sound sound = Hear(1);
    for (int frame = 0; frame < 25; ++frame) {
        RunFrames(1, kSlowFrame);
        speakers->Update();
        const auto step = static_cast<size_t>(kSlowFrame * kRate);
        sound.resize(sound.size() + step);
        alcRenderSamplesSOFT(device, &sound[sound.size() - step], static_cast<ALCsizei>(step));
    }
    constexpr size_t kWindow = kRate / 100;
    for (size_t at = 0; at + kWindow <= sound.size(); at += kWindow) {
        if (Level(Sound(sound.begin() + static_cast<ptrdiff_t>(at),
                        sound.begin() + static_cast<ptrdiff_t>(at + kWindow))) < 1e-4f)
            ADD_FAILURE() << "a gap at " << static_cast<float>(at) / kRate << " s";
    }
}

}  // namespace
}  // namespace karn
