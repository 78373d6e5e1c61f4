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

    /// Call after every frame of the engine.
    void Update();

    /// Silences every sound, for as long as the application is hidden and runs no frames.
    void SetSuspended(bool suspended);

    /// Sounds only the voices whose clip passes: for hearing one part of the mix.
    void SetHeard(std::function<bool(const AudioClip&)> heard);

private:
    struct State;
    std::unique_ptr<State> _state;  // none without a device
};

}  // namespace karn
