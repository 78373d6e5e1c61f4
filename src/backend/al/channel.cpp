#include "backend/al/channel.h"

#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#else
#define AL_LOOP_POINTS_SOFT 0x2015  // the browser's OpenAL knows it, but leaves it out of its headers
#endif

#include <algorithm>
#include <array>
#include <cstdlib>

#include "backend/al/upsampler.h"
#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace karn {
namespace {

constexpr float kPieceSeconds = 0.25f;
constexpr int kFirstPieces = 3;
constexpr int kPiecesAhead = 8;          // enough to play through the frame that builds a level
constexpr float kGlideSeconds = 0.06f;   // from full gain to silence
constexpr float kAttackSeconds = 0.01f;  // that a start is judged by
constexpr float kFadeInSeconds = 0.005f;

ALuint NewBuffer(const Decoder& decoder, const std::vector<int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), decoder.rate());
    return buffer;
}

ALint FramesOf(ALuint buffer) {
    ALint bytes = 0, channels = 1, bits = 16;
    alGetBufferi(buffer, AL_SIZE, &bytes);
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    alGetBufferi(buffer, AL_BITS, &bits);
    return bytes / std::max(channels * bits / 8, 1);
}

/// How many frames to fade in at the start of a sound: a few ms where it is cut out of the middle of its
/// wave, and so starts further from zero than any step that follows; none for an attack, which rises in
/// steps as large as its first and is kept as it was made.
size_t FramesToFadeIn(const std::vector<int16_t>& samples, const Decoder& decoder) {
    const auto channels = static_cast<size_t>(decoder.channels());
    const size_t judged =
        std::min(samples.size() / channels, static_cast<size_t>(kAttackSeconds * decoder.rate()));
    for (size_t channel = 0; channel < channels && judged > 0; ++channel) {
        int steepest = 0;
        for (size_t at = channel + channels; at < judged * channels; at += channels)
            steepest = std::max(steepest, std::abs(samples[at] - samples[at - channels]));
        if (std::abs(samples[channel]) > steepest)
            return std::min(judged, static_cast<size_t>(kFadeInSeconds * decoder.rate()));
    }
    return 0;
}

void FadeIn(std::vector<int16_t>& samples, size_t frames, int channels) {
    const auto width = static_cast<size_t>(channels);
    for (size_t frame = 0; frame < std::min(frames, samples.size() / width); ++frame) {
        const float gain = static_cast<float>(frame) / static_cast<float>(frames);
        for (size_t i = frame * width; i < (frame + 1) * width; ++i)
            samples[i] = static_cast<int16_t>(static_cast<float>(samples[i]) * gain);
    }
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

ALuint ClipBuffers::Of(const AudioClip& clip) {
    if (_buffers.contains(clip.file())) return _buffers[clip.file()];
    Decoder decoder(clip);
    std::vector<int16_t> samples = decoder.Read(clip.length() + kPieceSeconds, false);
    const auto frames = static_cast<ALint>(samples.size() / static_cast<size_t>(decoder.channels()));
    const size_t faded = FramesToFadeIn(samples, decoder);
    // A loop must not come round to its faded head: the head as it was made follows the end once more, and
    // the loop returns to just after it. A one-shot that falls silent ends there, with nothing after it.
    const bool round = faded && SoundsAtItsEnd(std::span<const int16_t>(samples), decoder.channels(), faded);
    const std::vector<int16_t> head(
        samples.begin(), samples.begin() + static_cast<ptrdiff_t>(round ? faded : 0) * decoder.channels());
    FadeIn(samples, faded, decoder.channels());
    samples.insert(samples.end(), head.begin(), head.end());
    const ALuint buffer = NewBuffer(decoder, samples);
    if (round) {
        const std::array<ALint, 2> loop{static_cast<ALint>(faded), frames + static_cast<ALint>(faded)};
        alBufferiv(buffer, AL_LOOP_POINTS_SOFT, loop.data());
    }
    return _buffers[clip.file()] = buffer;
}

Channel::Channel(const AudioClip& clip, ClipBuffers& buffers, float gain) : _gain(gain) {
    ALuint whole = 0;
    if (clip.length() > kLongestWholeClip) {
        _stream.emplace(clip);
    } else {
        whole = buffers.Of(clip);
    }
    alGenSources(1, &_source);
    if (!_source) return;
    if (whole) {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole));
        alGetBufferi(whole, AL_FREQUENCY, &_rate);
    }
    if (_stream) {
        _rate = _stream->rate();
        // Shorter than the clip, so the stream never comes round to its faded head.
        std::vector<int16_t> head = _stream->Read(kPieceSeconds, false);
        FadeIn(head, FramesToFadeIn(head, *_stream), _stream->channels());
        Queue(head);
    }
}

Channel::~Channel() {
    if (!_source) return;
    if (_stream) {
        alSourceStop(_source);
        DropPlayedPieces();
    }
    alDeleteSources(1, &_source);
}

ALint Channel::Ask(ALenum what) const {
    ALint answer = 0;
    if (_source) alGetSourcei(_source, what, &answer);
    return answer;
}

void Channel::Silence() {
    if (!_source) return;
    // Asked first: where the device mixes as this runs, the sound comes back a few ms early, not late.
    _heldAt = sounding() ? std::optional(Ask(AL_SAMPLE_OFFSET)) : std::nullopt;
    _gain = 0;
    alSourcef(_source, AL_GAIN, 0);
}

void Channel::Hold() {
    if (!_heldAt) return;
    // Nothing has been taken off a stream's queue since, so the sample counts from the same piece. A sound
    // that ran to its end is wound back to be played anew, from there.
    if (sounding()) {
        alSourcePause(_source);
    } else {
        alSourceRewind(_source);
    }
    alSourcei(_source, AL_SAMPLE_OFFSET, *_heldAt);
}

void Channel::Skip(float seconds) {
    if (!_heldAt || seconds <= 0) return;
    const auto whole = static_cast<ALuint>(Ask(AL_BUFFER));
    const ALint length = _stream ? _queuedFrames : FramesOf(whole);
    if (length <= 0) return;
    ALint at = *_heldAt + RoundToInt(seconds * static_cast<float>(_rate));
    if (Ask(AL_LOOPING)) {
        std::array<ALint, 2> loop{};
        alGetBufferiv(whole, AL_LOOP_POINTS_SOFT, loop.data());
        // A clip without loop points of its own loops whole; the browser's OpenAL tells nonsense for it.
        if (loop[0] < 0 || loop[1] <= loop[0] || loop[1] > length) loop = {0, length};
        if (at >= loop[1]) at = loop[0] + (at - loop[0]) % (loop[1] - loop[0]);
    }
    _heldAt = std::min(at, length - 1);
    alSourcei(_source, AL_SAMPLE_OFFSET, *_heldAt);
}

void Channel::Follow(Order order, float seconds) {
    if (!_source) return;
    _heldAt.reset();
    // Asked first: a stream that runs dry in the middle of this call must not replay what it has played.
    const ALint state = Ask(AL_SOURCE_STATE);
    const bool playing = state == AL_PLAYING;
    if (!order.running && (_gain == 0 || !playing)) {
        if (playing) alSourcePause(_source);
        return;
    }

    // Held in the middle of its wave, it comes back from silence, and glides up from the moment it plays.
    const bool comesBack = !playing && state != AL_INITIAL;
    if (comesBack) _gain = 0;
    const float step = seconds / kGlideSeconds;
    const float glided = std::clamp(order.running ? order.gain : 0, _gain - step, _gain + step);
    if (!comesBack) _gain = glided;
    alSourcef(_source, AL_GAIN, _gain);

    if (_stream) {
        DropPlayedPieces();
        // While it plays, all that is missing, however long the last frame was: one a frame ran dry on a
        // phone whose frames came slower than a piece lasts.
        const int missing = kPiecesAhead - Ask(AL_BUFFERS_QUEUED);
        for (int i = playing ? missing : std::min(missing, kFirstPieces); i > 0; --i)
            Queue(_stream->Read(kPieceSeconds, order.loop));
    } else if (order.loop != (Ask(AL_LOOPING) == AL_TRUE)) {
        alSourcei(_source, AL_LOOPING, order.loop);
    }
    const bool finished = state == AL_STOPPED && (!_stream || Ask(AL_BUFFERS_QUEUED) == 0);
    if (playing || finished) return;
    alSourcePlay(_source);
    if (comesBack) {
        _gain = glided;
        alSourcef(_source, AL_GAIN, _gain);
    }
}

void Channel::DropPlayedPieces() {
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _queuedFrames -= FramesOf(buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void Channel::Queue(const std::vector<int16_t>& samples) {
    if (samples.empty()) return;
    const ALuint buffer = NewBuffer(*_stream, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
    _queuedFrames += static_cast<ALint>(samples.size()) / _stream->channels();
}

}  // namespace karn
