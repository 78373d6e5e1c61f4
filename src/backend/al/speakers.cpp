#include "backend/al/speakers.h"

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

#ifdef __EMSCRIPTEN__
// The browser's sound card, as browser.js tells it.
extern "C" {
void BrowserSoundClock(double* mixed, double* latency);
bool BrowserSoundRuns();
}
#endif

#include <array>
#include <chrono>
#include <map>
#include <optional>

#include "backend/al/channel.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/value.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

/// Seconds that the device plays on from a sound's silencing to its hold: enough for one that mixes a few
/// dozen ms at a time to have played its glide to silence, whichever part of its round it was in.
constexpr double kHeldAfter = 0.1;

/// How far the current context's device has mixed, and how far its sound card has played of that, in seconds.
/// The desktop's counts what it has mixed, as a device that mixes only on request needs. Where it cannot
/// tell, a steady clock stands in, and all that is mixed counts as played.
struct DeviceClock {
    double mixed = 0;
    double latency = 0;

    double played() const { return mixed - latency; }

    static DeviceClock Now() {
        DeviceClock now;
#ifdef __EMSCRIPTEN__
        BrowserSoundClock(&now.mixed, &now.latency);
#else
        ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
        const bool counts = device && alcIsExtensionPresent(device, "ALC_SOFT_device_clock");
        if (const auto ask = counts ? reinterpret_cast<LPALCGETINTEGER64VSOFT>(
                                          alcGetProcAddress(device, "alcGetInteger64vSOFT"))
                                    : nullptr) {
            std::array<ALCint64SOFT, 2> nanoseconds{};
            ask(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, nanoseconds.data());
            return {static_cast<double>(nanoseconds[0]) * 1e-9, static_cast<double>(nanoseconds[1]) * 1e-9};
        }
        now.mixed =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
        return now;
    }
};

/// Where there is no sound card the system's drivers say so in a dozen lines; the game says it in one.
ALCdevice* OpenDefaultDeviceQuietly() {
#ifdef __EMSCRIPTEN__
    return alcOpenDevice(nullptr);
#else
    const int errors = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (errors >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(errors);
    return device;
#endif
}

/// The default device, with a context that is current for as long as this lives.
class Device {
public:
    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        if (_context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    bool Open() {
        constexpr std::array<ALCint, 3> kAttributes{ALC_FREQUENCY, Speakers::kMixRate, 0};
        _device = OpenDefaultDeviceQuietly();
        if (_device) _context = alcCreateContext(_device, kAttributes.data());
        // A browser that will not mix at the rate asked for mixes at the sound card's own.
        if (_device && !_context) _context = alcCreateContext(_device, nullptr);
        return _context && alcMakeContextCurrent(_context);
    }

    /// Stops it mixing, so that it no longer keeps the sound card busy; where it cannot, it mixes on. One
    /// that was never opened has nothing to pause.
    void Pause(bool paused) {
        if (!_device || !alcIsExtensionPresent(_device, "ALC_SOFT_pause_device")) return;
        // Called through the pointer, as a browser's OpenAL declares neither.
        using Call = void (*)(ALCdevice*);
        const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        if (const auto call = reinterpret_cast<Call>(alcGetProcAddress(_device, name))) call(_device);
    }

    /// Whether the sound card plays what it is given. A browser's takes a moment to wake once resumed.
    bool Runs() const {
#ifdef __EMSCRIPTEN__
        return !_device || BrowserSoundRuns();
#else
        return true;
#endif
    }

private:
    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
};

}  // namespace

struct Speakers::State {
    struct Mirror {
        std::optional<Channel> channel;  // none for a clip that cannot be decoded
        Channel::Order order;
        bool wanted = false;
    };

    void Take(const AudioSource& source, const AudioSource::Voice& voice) {
        if (heard && !heard(*voice.clip)) return;
        const auto [place, isNew] = mirrors.try_emplace(voice.id);
        Mirror& mirror = place->second;
        mirror.order = {source.Gain(voice), source.Loops(voice), !voice.paused};
        mirror.wanted = true;
        if (!isNew) return;
        try {
            mirror.channel.emplace(*voice.clip, buffers, mirror.order.gain);
        } catch (const ContentError& error) {
            LogError("{}", error.what());
        }
    }

    /// Once the device has played every sound's glide to silence. One that does not run plays nothing.
    void HoldWhenSilent() {
        if (held || (device.Runs() && DeviceClock::Now().played() < silencedAt + kHeldAfter)) return;
        Hold();
    }

    void Hold() {
        for (auto& [id, mirror] : mirrors) {
            if (mirror.channel) mirror.channel->Hold();
        }
        ranWhenHeld = device.Runs();
        device.Pause(true);
        held = true;
    }

    Device device;  // none is opened for the current context
    ClipBuffers buffers;
    std::map<uint64_t, Mirror> mirrors;  // by voice
    std::function<bool(const AudioClip&)> heard;
    bool suspended = false;
    double silencedAt = 0;  // by the device's mixing clock
    bool held = false;
    bool ranWhenHeld = false;  // or else it is not waited for once resumed: a browser's may wait for a touch
    bool waking = false;       // resumed after a hold, until the device runs
    std::optional<double> waitingSince;  // by the game's clock, from the first look that found it asleep
};

Speakers::Speakers(Output output) : _state(std::make_unique<State>()) {
    if (output == Output::Device && !_state->device.Open()) {
        LogWarning("No sound device: the game will be silent");
        _state.reset();
    }
}

Speakers::~Speakers() = default;

void Speakers::Update() {
    if (!_state) return;
    if (_state->suspended) {
        _state->HoldWhenSilent();
        return;
    }
    // Until the device plays again, each sound waits where it was held: what glided up meanwhile would be
    // heard at once, at full gain. Then it moves on as far as the game has run meanwhile, to go on in step.
    if (_state->waking) {
        if (!_state->device.Runs()) {
            if (!_state->waitingSince) _state->waitingSince = Time().realNow;
            return;
        }
        const auto ranOn = static_cast<float>(Time().realNow - _state->waitingSince.value_or(Time().realNow));
        for (auto& [id, mirror] : _state->mirrors) {
            if (mirror.channel) mirror.channel->Skip(ranOn);
        }
        _state->waking = false;
    }
    for (auto& [id, mirror] : _state->mirrors) mirror.wanted = mirror.order.running = false;
    for (const Ref<AudioSource>& source : Service<Mixer>().sources()) {
        if (!source) continue;
        for (const AudioSource::Voice& voice : source->voices()) _state->Take(*source, voice);
    }

    for (auto& [id, mirror] : _state->mirrors) {
        if (mirror.channel) mirror.channel->Follow(mirror.order, Time().realDelta);
    }
    std::erase_if(_state->mirrors, [](const auto& entry) {
        const State::Mirror& mirror = entry.second;
        return !mirror.wanted && !(mirror.channel && mirror.channel->sounding());
    });
}

void Speakers::SetSuspended(bool suspended) {
    if (!_state || suspended == _state->suspended) return;
    _state->suspended = suspended;
    if (!suspended) {
        // The next `Update` glides each sound back up, from wherever it was held, once the device runs.
        if (_state->held) _state->device.Pause(false);
        _state->waking = _state->held && _state->ranWhenHeld;
        _state->waitingSince.reset();
        _state->held = false;
        return;
    }
    bool sounding = false;
    for (auto& [id, mirror] : _state->mirrors) {
        if (!mirror.channel) continue;
        sounding = sounding || mirror.channel->sounding();
        mirror.channel->Silence();
    }
    _state->silencedAt = DeviceClock::Now().mixed;
    if (!sounding) _state->Hold();  // nothing to wait for
}

bool Speakers::waking() const {
    return _state && _state->waking;
}

bool Speakers::held() const {
    return !_state || _state->held;
}

void Speakers::SetHeard(std::function<bool(const AudioClip&)> heard) {
    if (_state) _state->heard = std::move(heard);
}

}  // namespace karn
