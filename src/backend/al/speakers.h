#pragma once

#include <functional>
#include <memory>

namespace karn {

class AudioClip;

/// Sounds the engine's voices through OpenAL. With no sound device it warns once and stays silent.
/// Make it after the engine, and end it first.
class Speakers {
public:
    enum class Output {
        Device,
        /// Opens nothing: plays into the OpenAL context that is current, such as a loopback one.
        CurrentContext,
    };

    /// The rate of the mix, on every target. A streamed clip should be stored at it: otherwise a browser
    /// resamples each piece of the stream by itself, and ticks at the joins.
    static constexpr int kMixRate = 44100;

    explicit Speakers(Output output = Output::Device);
    ~Speakers();

    /// Call after every frame of the engine; and while suspended, now and then until `held`.
    void Update();

    /// For as long as the application is hidden and runs no frames, or as it closes: every sound glides to
    /// silence, and once the device has played that, `Update` holds it at the sample where its glide began
    /// and lets the device rest. Resumed, each goes on from there, gliding up once the device runs again, and
    /// moved on by as much as the game ran while it woke: the sound keeps in step with the game.
    void SetSuspended(bool suspended);
    /// Whether every sound is held, or there is nothing to hold.
    bool held() const;
    /// Resumed, whether the sounds still wait for the device to run again. `Update` sets them going as soon
    /// as it does, in a frame or not.
    bool waking() const;

    /// Sounds only the voices whose clip passes: for hearing one part of the mix.
    void SetHeard(std::function<bool(const AudioClip&)> heard);

private:
    struct State;
    std::unique_ptr<State> _state;  // none without a device
};

}  // namespace karn
