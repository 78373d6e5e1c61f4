/*
 * Opens an SDL window with an OpenGL ES 3.0 context and drives the game's shell from it. The loop
 * sleeps in SDL's event wait until an event comes or the next frame is due, passes events to the
 * shell, then draws and swaps. Mouse and finger positions reach the shell as fractions of the
 * window, while the surface size is given in pixels. Closing is a request with a deadline: the
 * loop runs on until the shell reports that it has closed or the time is up.
 */
#include "platform/desktop/window.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/system/text.h"

namespace karn {
namespace {

constexpr int kSmallestWidth = 320, kSmallestHeight = 180;
constexpr double kLongestClose = 1;  // seconds: a device whose clock stands still is not waited for

// Seconds on a clock that never jumps when the system time is changed. Frame times and the closing
// deadline are compared on it.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Call it straight after the SDL call that failed, before another one replaces the error text. The
// program's main function prints the message and returns 1.
[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Format("{} ({})", what, SDL_GetError()));
}

}  // namespace

Window::Video::Video() {
    // Left to choose, SDL settles for a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    // With either translation on, one touch or click could arrive both as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The hints above must be set by now, because SDL picks its video driver here.
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

Window::Window(int width, int height, bool fullScreen) {
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer brings its own
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window.reset(
        SDL_CreateWindow("Karn", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    // One test covers both failures, since without a window no context is attempted.
    if (!_context) Fail("this display has no OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(_window.get(), kSmallestWidth, kSmallestHeight);
    SDL_StopTextInput();
}

// In pixels, which can exceed the window's own units: a 1280x720 window on a display scaled by two
// gives 2560x1440.
Vec2 Window::size() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Run(Shell& shell) {
    while (!shell.closed() && !(_closeBy && Now() > *_closeBy)) {
        // Asked anew on each pass, so a resize needs no handler of its own.
        shell.SetSurface(RoundToInt(size().x), RoundToInt(size().y));
        // Waiting for events is how it sleeps: until the next frame is due, or while hidden for good.
        const double millisecondsLeft = std::max(std::ceil((shell.nextFrameAt() - Now()) * 1000), 0.0);
        SDL_Event event;
        // Rounding up keeps the wait from ending early and spinning: 0.4 ms left becomes 1, not 0.
        // The floor of zero matters too, as a frame 1 ms late would otherwise give -1, which waits
        // without end.
        if (SDL_WaitEventTimeout(&event, shell.asleep() ? -1 : static_cast<int>(millisecondsLeft))) {
            Handle(event, shell);
            while (SDL_PollEvent(&event)) Handle(event, shell);
        }
        // Checked again because an event may have ended the wait early or put the shell to sleep.
        if (!shell.asleep() && Now() >= shell.nextFrameAt()) Present(shell);
    }
}

void Window::Present(Shell& shell) {
    shell.Frame(Now());
    if (shell.hidden() || _closeBy) return;  // a frame that only looked after the sounds
    const int swapInterval = App().verticalSync ? 1 : 0;
    if (SDL_GL_GetSwapInterval() != swapInterval) SDL_GL_SetSwapInterval(swapInterval);
    SDL_GL_SwapWindow(_window.get());
    if (App().screenMaySleep) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void Window::Handle(const SDL_Event& event, Shell& shell) {
    switch (event.type) {
        case SDL_QUIT:
            // Only the first request sets the deadline; repeating it does not extend the wait.
            if (!_closeBy) {
                shell.Close();
                _closeBy = Now() + kLongestClose;
            }
            return;
        case SDL_WINDOWEVENT: HandleWindow(event.window, shell); return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger, shell); return;
        case SDL_MOUSEMOTION: _mouse.place = Place(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A press carries its own position, so it lands correctly even with no motion before
            // it.
            _mouse.place = Place(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) _mouse.left = event.button.state == SDL_PRESSED;
            if (event.button.button == SDL_BUTTON_RIGHT) _mouse.right = event.button.state == SDL_PRESSED;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_SPACE) _mouse.space = event.key.state == SDL_PRESSED;
            break;
        default: return;
    }
    // Reached only by the cases that break, those of the mouse and keyboard; the others have
    // returned.
    shell.SetMouse(_mouse);
}

void Window::HandleFinger(const SDL_TouchFingerEvent& event, Shell& shell) {
    // A touch pad reports its fingers too, but they belong to the pointer.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // Finger ids are unique only within one device, so the key holds both. A finger keeps its
    // number until it lifts, and the next touch gets a new one even if SDL reuses the id.
    const auto [finger, isNew] = _fingerIds.try_emplace({event.touchId, event.fingerId}, _nextFingerId);
    if (isNew) ++_nextFingerId;

    if (event.type == SDL_FINGERDOWN) {
        shell.FingerDown(finger->second, {event.x, event.y});
    } else if (event.type == SDL_FINGERMOTION) {
        shell.FingerMoved(finger->second, {event.x, event.y});
    } else {
        shell.FingerUp(finger->second, false);
        _fingerIds.erase(finger);
    }
}

void Window::HandleWindow(const SDL_WindowEvent& event, Shell& shell) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The releases may go to another window, so buttons and space count as let go here, or a
        // drag would stick. Only the place is kept.
        _mouse = {.place = _mouse.place};
        shell.SetMouse(_mouse);
    }
    shell.SetHidden((SDL_GetWindowFlags(_window.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0);
}

// Mouse events come in window units, so this divides by the window size and not by the pixel size:
// (320, 180) in 1280x720 gives (0.25, 0.25).
Vec2 Window::Place(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width),
            static_cast<float>(y) / static_cast<float>(height)};
}

}  // namespace karn
