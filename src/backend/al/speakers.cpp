#include "backend/al/speakers.h"

#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <map>

#include "backend/al/channel.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/content/value.h"
#include "engine/system/clock.h"

namespace karn {
namespace {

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

    Device device;
    ClipBuffers buffers;
    std::map<uint64_t, Mirror> mirrors;  // by voice
    std::function<bool(const AudioClip&)> heard;
    bool suspended = false;
};

Speakers::Speakers(Output output) : _state(std::make_unique<State>()) {
    if (output == Output::Device && !_state->device.Open()) {
        LogWarning("No sound device: the game will be silent");
        _state.reset();
    }
}

Speakers::~Speakers() = default;

void Speakers::Update() {
    if (!_state || _state->suspended) return;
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
    if (!_state) return;
    _state->suspended = suspended;
    for (auto& [id, mirror] : _state->mirrors) {
        if (suspended && mirror.channel) mirror.channel->Silence();
    }
}

void Speakers::SetHeard(std::function<bool(const AudioClip&)> heard) {
    if (_state) _state->heard = std::move(heard);
}

}  // namespace karn
