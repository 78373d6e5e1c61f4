/*
 * Turns game time into sound on file. AfterFrame and HearHidden update the speakers and move
 * `_dueFrames` on; Render then mixes the whole samples between `_writtenFrames` and there on
 * OpenAL's loopback device and writes them.
 */
#include "drive/recorder.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/system/clock.h"

namespace karn {
namespace {

constexpr int kChannels = 2;
constexpr double kHiddenStep = 0.01;  // seconds that a sound card plays between two looks of a hidden game

}  // namespace

Recorder::Recorder(const std::string& file, std::function<bool(const AudioClip&)> heard)
    : _file(file, Speakers::kMixRate, kChannels), _device(alcLoopbackOpenDeviceSOFT(nullptr)) {
    // No limiter: the file shows the mix as it is, peaks over full scale and all.
    constexpr std::array<ALCint, 9> kFormat{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,           ALC_FREQUENCY,   Speakers::kMixRate,
                                            ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    if (_device) _context = alcCreateContext(_device, kFormat.data());
    if (!_context || !alcMakeContextCurrent(_context)) {
        // A constructor that throws gets no destructor call, so context and device are given back
        // by hand.
        if (_context) alcDestroyContext(_context);
        if (_device) alcCloseDevice(_device);
        throw std::runtime_error("OpenAL cannot mix into a file here");
    }
    _speakers.emplace(Speakers::Output::CurrentContext);
    _speakers->SetHeard(std::move(heard));
}

Recorder::~Recorder() {
    // The speakers go first, while the context they work in is still current.
    _speakers.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void Recorder::AfterFrame() {
    _speakers->Update();
    _dueFrames += static_cast<double>(Time().realDelta) * Speakers::kMixRate;
    Render();
}

void Recorder::HearHidden(float seconds) {
    _speakers->SetSuspended(true);
    const double end = _dueFrames + static_cast<double>(seconds) * Speakers::kMixRate;
    while (_dueFrames < end) {
        _speakers->Update();
        // Capped at `end`, so 0.025 seconds are mixed in steps of 0.01, 0.01 and 0.005.
        _dueFrames = std::min(_dueFrames + kHiddenStep * Speakers::kMixRate, end);
        Render();
    }
    _speakers->SetSuspended(false);
}

void Recorder::Render() {
    // Only whole samples can be mixed. At a rate of 44100, say, a frame of 1/64 second makes
    // 689.0625 due: 689 are written, and the rest adds up to one more sample after 16 frames.
    const auto frames = static_cast<ALCsizei>(std::floor(_dueFrames - _writtenFrames));
    if (frames <= 0) return;
    _mix.resize(static_cast<size_t>(frames) * kChannels);
    alcRenderSamplesSOFT(_device, _mix.data(), frames);
    _file.Write(_mix);
    _writtenFrames += frames;
}

}  // namespace karn
