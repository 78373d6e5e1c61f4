#pragma once

#include <optional>

#include "backend/gl/offscreen.h"
#include "drive/driver.h"

namespace karn {

/// Draws without a window, at the size of the host's display. It touches GL only once it has to.
class OffscreenViewer : public Viewer {
public:
    /// Draws every `drawEvery`th frame by itself; with 0, only the pictures that are saved.
    explicit OffscreenViewer(int drawEvery);

    void AfterFrame() override;
    void SavePicture(const std::string& file) override;
    void TakeStats(Report& stats) override;
    void TakeView(Report& view) override;

private:
    void Open();
    void Draw();

    int _drawEvery;
    DrawStats _most;
    std::optional<OffscreenContext> _context;
    std::optional<GlRenderer> _renderer;
};

}  // namespace karn
