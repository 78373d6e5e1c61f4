#pragma once

#include "engine/system/application.h"

namespace karn {

/// One run of the engine. Only one exists at a time; all its state is in services (see service.h), and
/// goes when it ends. The platform feeds it touches and time, and the backend reads the scene it leaves.
class Engine {
public:
    explicit Engine(Host host);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that lasted `seconds` of real time: requested scenes; touches; physics steps;
    /// `OnStarted`; `Tick`; tweens; routines; animators; `LateTick`; drawing; routines that wait for the
    /// end of the frame; destruction. Only a faulty scene file makes it throw.
    void Frame(float seconds);

    /// Tells the behaviours that the application went to the background or came back.
    void SetPaused(bool paused);
    /// Tells the behaviours that the application is about to end.
    void Quit();

private:
    void StepPhysics();

    float _physicsDebt = 0;  // game time that no step has covered yet
};

}  // namespace karn
