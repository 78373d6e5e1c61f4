#pragma once

#include <optional>

#include "backend/al/speakers.h"
#include "backend/gl/gl_renderer.h"
#include "engine/engine.h"
#include "platform/screen_fit.h"

namespace karn {

/// The running game with its picture and sound: all that a platform talks to. Make it with an OpenGL ES 3.0
/// context current. Places are fractions of the surface, from its top left; times are seconds of any steady
/// clock.
class Shell {
public:
    explicit Shell(Host host);
    /// Tells the game that it ends, so that it saves.
    ~Shell();

    /// In real pixels.
    void SetSurface(int width, int height);
    /// Pauses or resumes the application. While it is hidden, `Frame` runs no game: it only holds the sounds
    /// once they have glided to silence.
    void SetHidden(bool hidden);
    bool hidden() const { return _hidden; }
    /// Hidden, with its sounds held: no frame is needed until it is shown.
    bool asleep() const { return _hidden && _speakers.held(); }

    /// Shown again, the sound goes on as soon as the sound card runs, not only with the next frame: call this
    /// now and then after a show until it is true.
    bool WakeSound();

    /// For the end of the game: every sound glides to silence, and the game runs no more. Call `Frame` now
    /// and then until it is `closed`; with nothing sounding, it is at once.
    void Close();
    /// Its sounds have glided to silence after `Close`: it may be ended without a click.
    bool closed() const { return _closing && _speakers.held(); }

    void FingerDown(int id, Vec2 place);
    void FingerMoved(int id, Vec2 place);
    /// `cancelled`: the system took the finger away.
    void FingerUp(int id, bool cancelled);

    struct Mouse {
        Vec2 place;
        bool left = false;
        bool right = false;
        bool space = false;
    };
    /// The left button is one finger; the right button, or space with the left, is two.
    void SetMouse(const Mouse& mouse);

    /// Runs the game up to `now`, sounds it and draws it; hidden or closing, it only looks after the sounds.
    /// Throws when the content is faulty.
    void Frame(double now);
    /// When the next frame should begin, at the rate that the game asks for.
    double nextFrameAt() const { return _nextFrameAt; }

private:
    Engine _engine;
    GlRenderer _renderer;
    Speakers _speakers;

    ScreenFit _fit;
    std::optional<double> _lastFrameAt;
    double _nextFrameAt = 0;
    int _mouseFingers = 0;
    bool _hidden = false;
    bool _closing = false;
};

}  // namespace karn
