/*
 * Joins the engine, renderer, speakers and surface fit behind one object that a platform drives
 * with its events and its clock. Touches and the mouse go through the same fit that places the
 * picture; Frame then steps the engine, updates the sound and draws, in that order. Hidden or
 * closing, it only updates the speakers.
 */
#include "platform/shell.h"

#include <algorithm>

#include "engine/input/touches.h"
#include "game/game.h"

namespace karn {
namespace {

constexpr int kFirstMouseFinger = -2;   // the second is -1; real fingers count up from 0
constexpr Vec2 kMouseFingerGap{80, 0};  // screen pixels

}  // namespace

Shell::Shell(Host host) : _engine(std::move(host)) {
    SetSurface(RoundToInt(App().host.displaySize.x), RoundToInt(App().host.displaySize.y));
    StartGame();
}

Shell::~Shell() {
    _engine.Quit();
}

void Shell::SetSurface(int width, int height) {
    _fit = ScreenFit(ScreenSize(), width, height, !App().host.usesMouse);
}

void Shell::SetHidden(bool hidden) {
    if (hidden == _hidden) return;
    _hidden = hidden;
    _lastFrameAt.reset();
    _mouseFingers = 0;
    Service<Touches>().CancelAll();
    _engine.SetPaused(hidden);
    // Once closing, the speakers stay suspended, even if the window is shown again.
    if (!_closing) _speakers.SetSuspended(hidden);
}

bool Shell::WakeSound() {
    if (!_hidden && _speakers.waking()) _speakers.Update();
    return !_speakers.waking();
}

void Shell::Close() {
    _closing = true;
    _speakers.SetSuspended(true);
}

void Shell::FingerDown(int id, Vec2 place) {
    Service<Touches>().Down(id, _fit.ToScreen(place));
}

void Shell::FingerMoved(int id, Vec2 place) {
    Service<Touches>().Move(id, _fit.ToScreen(place));
}

void Shell::FingerUp(int id, bool cancelled) {
    if (cancelled) {
        Service<Touches>().Cancel(id);
    } else {
        Service<Touches>().Up(id);
    }
}

void Shell::SetMouse(const Mouse& mouse) {
    const int fingers = mouse.right || (mouse.left && mouse.space) ? 2 : mouse.left ? 1 : 0;
    Touches& touches = Service<Touches>();
    // Covers the fingers held before as well as now: from left to right button, -2 moves and -1
    // goes down; with all released, both move to the last place and then go up.
    for (int i = 0; i < std::max(fingers, _mouseFingers); ++i) {
        const int id = kFirstMouseFinger + i;
        const Vec2 point = _fit.ToScreen(mouse.place) + kMouseFingerGap * static_cast<float>(i);
        if (i >= _mouseFingers) touches.Down(id, point);
        touches.Move(id, point);
        if (i >= fingers) touches.Up(id);
    }
    _mouseFingers = fingers;
}

void Shell::Frame(double now) {
    const double interval = 1.0 / std::max(App().targetFrameRate, 1);
    if (_hidden || _closing) {
        _speakers.Update();
        _nextFrameAt = now + interval;
        return;
    }
    // Counting from when this frame was due keeps the rate exact; after a slow one, nothing is made up for.
    _nextFrameAt = std::max(_nextFrameAt + interval, now + interval / 2);

    // With no frame before it, at the start or after a show, the step is one interval, so hidden
    // time is not played through.
    _engine.Frame(static_cast<float>(_lastFrameAt ? now - *_lastFrameAt : interval));
    _lastFrameAt = now;
    _speakers.Update();
    _renderer.Draw(_fit.viewport());
}

}  // namespace karn
