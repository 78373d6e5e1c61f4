#pragma once

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "game/status.h"

namespace karn {

/// The game did not do what was asked of it.
class DriveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The way that the camera goes round: left takes it from `Front` to `Left`, and counts +1.
enum class Side { Left, Right };

/// Shows the driven game to someone. Without one, nothing is ever drawn.
class Viewer {
public:
    virtual ~Viewer() = default;
    virtual void AfterFrame() = 0;
    virtual void SavePicture(const std::string& file) = 0;
    /// Adds what was drawn since the last call.
    virtual void TakeStats(Report& stats) = 0;
    /// Adds how well the frame shows her: `seen`, `inFrame` and `height`. Only some viewers can.
    virtual void TakeView(Report& /*view*/) { throw DriveFailure("nothing draws in this program"); }
};

/// Hears the driven game. Without one, nothing is ever sounded.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void AfterFrame() = 0;
    /// The application is hidden for so long, and runs no frames: what sounds meanwhile is heard all the
    /// same.
    virtual void HearHidden(float seconds) = 0;
};

/// Plays the real game as a person would: it reads whatever it likes, but acts only by touches.
/// Every action runs frames until it is done, and throws a `DriveFailure` when it cannot be.
class Driver {
public:
    static constexpr float kPatience = 60;  // seconds

    /// The game must have been started on `engine`.
    explicit Driver(Engine& engine);

    float frameSeconds = 1.0f / 60;
    Viewer* viewer = nullptr;
    Listener* listener = nullptr;

    // ---- Time

    void Wait(float seconds);
    /// Hides the application for so many seconds of the sound card's time, as a phone's home button does: the
    /// system takes the fingers away, and no frames run until it is shown.
    void Hide(float seconds);
    /// Runs frames until `done`; false when that takes more than `seconds`.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& done, float seconds = kPatience);
    /// The same, but fails, saying that `what` did not happen.
    void Await(std::string_view what, const std::function<bool()>& done, float seconds = kPatience);

    // ---- Fingers, in screen pixels. The next frame sees them.

    void Down(int finger, Vec2 point);
    void Move(int finger, Vec2 point);
    void Up(int finger);
    void Tap(Vec2 point);
    /// Lifts every finger, and waits for the end of the turn that they may have made.
    void Release();

    // ---- Menus (driver_menus.cpp)

    /// Taps the button whose name starts with `name`, as soon as a tap would reach it.
    void Press(std::string_view name);
    /// From boot: saves progress that names the level, presses start and play, and waits for the load.
    /// The level is a file of content/levels; one that the chapter table lacks is added to it.
    void EnterLevel(const std::string& file);
    /// From wherever the game is, finds the way through the menus to a fresh load of the level.
    void Restart();

    // ---- Walking (driver_walk.cpp). Each first waits until she has control and the world is at rest.

    /// Goes straight to a point of the world, and stops within 0.1 of it.
    void Walk(float x, float z);
    /// The same, but it is also content when a scene, a paper or an exit takes her on the way.
    void Approach(float x, float z);
    /// Heads for the point until she gets no further, wherever that is.
    void Push(float x, float z);

    // ---- Turning (driver_turn.cpp)

    /// Waits for control, turns by a quarter, and waits until the machines have moved. A turn that the game
    /// refuses is only a warning: that may be what the script is about.
    void Turn(Side side);
    /// A short flick, made at once; then waits as `Turn` does.
    void Swipe(Side side);
    /// Turns by `degrees` and keeps the fingers down, until `Release`.
    void HoldTurn(Side side, float degrees);

    // ---- The rest

    /// Plays at random (driver_monkey.cpp). Fails when that leaves her standing on nothing.
    void Monkey(float seconds);

    /// On the frames since the last call.
    Report TakeStats();

private:
    enum class WalkEnd { Arrived, Taken, Stuck };

    void Frame() { Frame(frameSeconds); }
    void Frame(float seconds);
    void LiftAll();
    void Tap(const Button& button);
    bool TryPress(std::string_view name);

    WalkEnd HeadFor(Vec3 goal);
    WalkEnd Steer(Vec3 goal);
    static std::string Whereabouts();
    static Ref<Object> GroundUnderHer();

    void DragTwoFingers(Side side, float degrees, float seconds);
    static bool WorldAtRest();

    void PlayAtRandom();
    void FumbleAtRandom();
    Vec2 RandomPoint();

    Engine& _engine;
    std::set<int> _fingersDown;
    RandomSequence _whims;  // apart from the game's own numbers
    std::vector<float> _logicMs;
    float _levelBuildMsMax = 0;
};

}  // namespace karn
