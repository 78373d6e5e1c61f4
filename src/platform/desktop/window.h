#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/shell.h"

namespace karn {

/// A resizable window, with an OpenGL ES 3.0 context that is current while it exists.
class Window {
public:
    /// Throws one line that says why there can be none.
    Window(int width, int height, bool fullScreen);

    /// In real pixels.
    Vec2 size() const;

    /// Feeds the shell its events and frames until the window is closed, and its sound has glided to silence.
    void Run(Shell& shell);

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    void Handle(const SDL_Event& event, Shell& shell);
    void HandleFinger(const SDL_TouchFingerEvent& event, Shell& shell);
    void HandleWindow(const SDL_WindowEvent& event, Shell& shell);
    Vec2 Place(int x, int y) const;
    void Present(Shell& shell);

    Video _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> _fingerIds;
    int _nextFingerId = 0;
    Shell::Mouse _mouse;
    std::optional<double> _closeBy;  // once closed: when to end, whether or not the sound has glided out
};

}  // namespace karn
