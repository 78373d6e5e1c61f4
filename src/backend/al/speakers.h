#pragma once

#include <memory>

namespace karn {

/// Sounds the engine's voices through OpenAL. With no sound device it warns once and stays silent.
/// Make it after the engine, and end it first.
class Speakers {
public:
    enum class Output {
        Device,
        /// Opens nothing: plays into the OpenAL context that is current, such as a loopback one.
        CurrentContext,
    };

    explicit Speakers(Output output = Output::Device);
    ~Speakers();

    /// Call after every frame of the engine.
    void Update();

    /// Holds every sound, for as long as the application is hidden and runs no frames.
    void SetSuspended(bool suspended);

private:
    struct State;
    std::unique_ptr<State> _state;  // none without a device
};

}  // namespace karn
