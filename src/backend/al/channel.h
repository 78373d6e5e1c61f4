#pragma once

#include <AL/al.h>

#include <map>
#include <optional>
#include <string>

#include "backend/al/decoder.h"

namespace karn {

/// The short clips, each decoded whole the first time it is heard.
class ClipBuffers {
public:
    ClipBuffers() = default;
    ClipBuffers(const ClipBuffers&) = delete;
    ClipBuffers& operator=(const ClipBuffers&) = delete;
    ~ClipBuffers();

    ALuint Of(const AudioClip& clip);

private:
    std::map<std::string, ALuint> _buffers;
};

/// One OpenAL source that plays one clip: a short one from its buffer, a long one as a stream.
class Channel {
public:
    /// What the engine wants of it.
    struct Order {
        float gain = 0;
        bool loop = false;
        bool running = false;
    };

    /// Seconds: a longer clip is streamed, a piece at a time.
    static constexpr float kLongestWholeClip = 4;

    /// It starts at `gain` at once, so that the clip keeps its attack. A clip that starts in the middle of
    /// its wave fades in over its first few ms instead, as it would otherwise tick.
    Channel(const AudioClip& clip, ClipBuffers& buffers, float gain);
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel();

    /// Call every frame. The gain glides, and reaches zero before the sound is held; a held sound comes back
    /// from zero. The device smooths each change of gain over its next few ms, so nothing ticks.
    void Follow(Order order, float seconds);
    /// Silences the sound within the device's next few ms, for when no frames follow, and notes the sample
    /// that its glide to silence begins at. It plays on unheard until it is held, or until the next `Follow`
    /// glides it back.
    void Silence();
    /// Once the device has played the glide to silence: takes a silenced sound back to the sample that its
    /// glide began at, and keeps it there, even one that has ended meanwhile. The next `Follow` goes on from
    /// there, gliding up from silence, so that a hide leaves the sound where the game left it.
    void Hold();
    /// Moves a held sound on by as much as the game has run while it was held, for a device that takes a
    /// while to play again. One that would pass its end is left at its end.
    void Skip(float seconds);
    bool sounding() const { return Ask(AL_SOURCE_STATE) == AL_PLAYING; }

private:
    ALint Ask(ALenum what) const;
    void DropPlayedPieces();
    void Queue(const std::vector<int16_t>& samples);

    std::optional<Decoder> _stream;
    ALuint _source = 0;  // 0 when the device has no more to give
    float _gain = 0;
    int _rate = 0;                 // of the clip, in samples a second
    ALint _queuedFrames = 0;       // of a stream
    std::optional<ALint> _heldAt;  // the sample that a silenced sound goes on from, until it does
};

}  // namespace karn
