/*
 * Starts the services, runs the frame steps in a fixed order and passes application events to the
 * behaviours. `Frame` moves the clock first, because the later steps read their time from it. The
 * engine itself keeps just the game time that physics still owes.
 */
#include "engine/engine.h"

#include "engine/animation/animators.h"
#include "engine/audio/mixer.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/content/registry.h"
#include "engine/content/scene_loader.h"
#include "engine/graphics/graphics.h"
#include "engine/input/touches.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "engine/tween/tweener.h"

namespace karn {
namespace {

// Real time is limited to `kLongestFrame`, so a long stall does not become one huge step. At scale
// 0.5, a frame of 0.02 s within that limit adds 0.02 to `realNow` and 0.01 to `now`.
void AdvanceClock(float seconds) {
    Clock& clock = Time();
    clock.realDelta = std::clamp(seconds, 0.0f, Clock::kLongestFrame);
    clock.delta = clock.realDelta * clock.scale;
    clock.realNow += clock.realDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

template <class Hook>
void TellBehaviours(Hook hook) {
    for (const Ref<Behaviour>& behaviour : FindAll<Behaviour>()) {
        // Checked at each turn, because an earlier hook may have destroyed this behaviour.
        if (behaviour) Guarded(*behaviour, [&] { hook(*behaviour); });
    }
}

}  // namespace

Engine::Engine(Host host) {
    // The seed must be read before `host` is moved from.
    SeedRandom(host.seed);
    App().host = std::move(host);
    RegisterAudio(Service<Registry>());
    RegisterCanvas(Service<Registry>());
    RegisterAnimation(Service<Registry>());
    RegisterGraphics(Service<Registry>());
    RegisterPhysics(Service<Registry>());
}

// No hook runs at the end: objects are simply freed, so a destructor must not count on any service.
Engine::~Engine() {
    detail::EndServices();
}

void Engine::Frame(float seconds) {
    AdvanceClock(seconds);
    // Sound gets real time, so it moves on even when the clock's scale is 0.
    Service<Mixer>().Advance(Time().realDelta);
    Service<SceneLoader>().LoadRequested();

    Service<Touches>().BeginFrame();
    Service<Pointer>().Update();

    StepPhysics();

    Service<Behaviours>().StartNew();
    Service<Behaviours>().Tick();
    Service<Tweener>().Update();
    Service<Scheduler>().ResumeTimed();
    Service<Animators>().Update();

    // Comes after tweens, routines and animators, so it sees the poses they leave for this frame.
    Service<Behaviours>().LateTick();
    ArrangeCanvases();

    StepGraphics();
    Service<Scheduler>().ResumeAtEndOfFrame();
    Service<Scene>().EndFrame();
}

void Engine::StepPhysics() {
    constexpr float kRounding = 1e-6f;
    // Whole steps are paid off and the rest waits: with a step of 0.02, a debt of 0.05 runs two
    // and keeps 0.01. `kRounding` lets a sum that falls just short through float error still
    // count.
    for (_physicsDebt += Time().delta; _physicsDebt + kRounding >= Clock::kPhysicsStep;
         _physicsDebt -= Clock::kPhysicsStep) {
        Service<Behaviours>().PhysicsTick();
        Service<Physics>().Step();
    }
}

void Engine::SetPaused(bool paused) {
    TellBehaviours([paused](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void Engine::Quit() {
    TellBehaviours([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

}  // namespace karn
