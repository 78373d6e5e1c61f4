#include "backend/al/channel.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"

namespace karn {
namespace {

constexpr float kPieceSeconds = 0.25f;
constexpr int kFirstPieces = 3;
constexpr int kPiecesAhead = 8;         // enough to play through the frame that builds a level
constexpr float kGlideSeconds = 0.06f;  // from full gain to silence

ALuint NewBuffer(const Decoder& decoder, const std::vector<int16_t>& samples) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, decoder.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), decoder.rate());
    return buffer;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const auto& [file, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

ALuint ClipBuffers::Of(const AudioClip& clip) {
    if (!_buffers.contains(clip.file())) {
        Decoder decoder(clip);
        _buffers[clip.file()] = NewBuffer(decoder, decoder.Read(clip.length() + kPieceSeconds, false));
    }
    return _buffers[clip.file()];
}

Channel::Channel(const AudioClip& clip, ClipBuffers& buffers, float gain) : _gain(gain) {
    ALuint whole = 0;
    if (clip.length() > kLongestWholeClip) {
        _stream.emplace(clip);
    } else {
        whole = buffers.Of(clip);
    }
    alGenSources(1, &_source);
    if (_source && whole) alSourcei(_source, AL_BUFFER, static_cast<ALint>(whole));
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

void Channel::Hold() const {
    if (sounding()) alSourcePause(_source);
}

void Channel::Follow(Order order, float seconds) {
    if (!_source) return;
    if (!order.running && (_gain == 0 || !sounding())) return Hold();

    const float step = seconds / kGlideSeconds;
    _gain = std::clamp(order.running ? order.gain : 0, _gain - step, _gain + step);
    alSourcef(_source, AL_GAIN, _gain);

    // Asked first: a stream that runs dry in the middle of this call must not replay what it has played.
    const ALint state = Ask(AL_SOURCE_STATE);
    if (_stream) {
        DropPlayedPieces();
        const int missing = kPiecesAhead - Ask(AL_BUFFERS_QUEUED);
        for (int i = std::min(missing, state == AL_PLAYING ? 1 : kFirstPieces); i > 0; --i)
            QueuePiece(order.loop);
    } else if (order.loop != (Ask(AL_LOOPING) == AL_TRUE)) {
        alSourcei(_source, AL_LOOPING, order.loop);
    }
    const bool finished = state == AL_STOPPED && (!_stream || Ask(AL_BUFFERS_QUEUED) == 0);
    if (state != AL_PLAYING && !finished) alSourcePlay(_source);
}

void Channel::DropPlayedPieces() const {
    for (int played = Ask(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void Channel::QueuePiece(bool loop) {
    const std::vector<int16_t> samples = _stream->Read(kPieceSeconds, loop);
    if (samples.empty()) return;
    const ALuint buffer = NewBuffer(*_stream, samples);
    alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace karn
