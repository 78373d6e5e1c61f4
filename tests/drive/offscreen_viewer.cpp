#include "drive/offscreen_viewer.h"

#include <algorithm>

#include "engine/system/clock.h"

namespace karn {

OffscreenViewer::OffscreenViewer(int drawEvery) : _drawEvery(drawEvery) {
    if (_drawEvery > 0) Open();
}

void OffscreenViewer::Open() {
    if (_renderer) return;
    _context.emplace();
    _renderer.emplace();
}

void OffscreenViewer::Draw() {
    const Vec2 display = App().host.displaySize;
    _renderer->DrawOffscreen(RoundToInt(std::max(display.x, display.y)),
                             RoundToInt(std::min(display.x, display.y)));
    _most.drawCalls = std::max(_most.drawCalls, _renderer->stats().drawCalls);
    _most.triangles = std::max(_most.triangles, _renderer->stats().triangles);
}

void OffscreenViewer::AfterFrame() {
    if (_drawEvery > 0 && Time().frame % _drawEvery == 0) Draw();
}

void OffscreenViewer::SavePicture(const std::string& file) {
    Open();
    Draw();
    WritePng(file, _renderer->ReadFrame());
}

void OffscreenViewer::TakeStats(Report& stats) {
    if (_most.drawCalls == 0) return;
    stats.AddNumber("drawCallsMax", _most.drawCalls);
    stats.AddNumber("trianglesMax", _most.triangles);
    _most = {};
}

}  // namespace karn
