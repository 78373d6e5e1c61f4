#include "drive/offscreen_viewer.h"

#include <algorithm>

#include "drive/on_screen.h"
#include "engine/canvas/rect.h"
#include "engine/graphics/camera.h"
#include "engine/system/clock.h"
#include "game/control/player/char_player.h"

namespace karn {
namespace {

// The safe area is the screen less where a phone held sideways keeps its notch and round corners, at either
// short side, and its home bar, below; in shares of the screen's height.
constexpr float kSideInset = 0.1f;
constexpr float kBottomInset = 0.05f;

// Areas here lie on screen, in shares of its width and height from the bottom left.

float Extent(const Area& area) {
    const Vec2 size = area.size();
    return std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
}

Area Overlap(const Area& a, const Area& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

Area SafeArea() {
    const Vec2 screen = ScreenSize();
    const float side = kSideInset * screen.y / screen.x;
    return {{side, kBottomInset}, {1 - side, 1}};
}

/// The display's, lying on its long side as the game does.
std::pair<int, int> FrameSize() {
    const Vec2 display = App().host.displaySize;
    return {RoundToInt(std::max(display.x, display.y)), RoundToInt(std::min(display.x, display.y))};
}

bool IsBelow(const Object& object, const Object& top) {
    for (const Object* above = &object; above; above = above->parent().get()) {
        if (above == &top) return true;
    }
    return false;
}

}  // namespace

OffscreenViewer::OffscreenViewer(int drawEvery) : _drawEvery(drawEvery) {
    if (_drawEvery > 0) Open();
}

void OffscreenViewer::Open() {
    if (_renderer) return;
    _context.emplace();
    _renderer.emplace();
}

void OffscreenViewer::Draw() {
    const auto [width, height] = FrameSize();
    _renderer->DrawOffscreen(width, height);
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

void OffscreenViewer::TakeView(Report& view) {
    const Ref<CharPlayer> player = CharPlayer::InstanceOrNone();
    const Ref<Camera> camera = Camera::Main();
    if (!player || !camera) throw DriveFailure("she is not in sight of a camera");
    Open();
    const Object& her = player->object();
    const auto [width, height] = FrameSize();
    const Cover cover =
        _renderer->MeasureCover([&her](const Object& object) { return IsBelow(object, her); }, width, height);
    view.AddNumber("seen", cover.drawn > 0 ? cover.seen / cover.drawn : 0);

    // Her figure, without the crystal that she carries.
    const std::optional<Area> box =
        OnScreen(player->bodyMesh ? *player->bodyMesh : player->object(), *camera);
    view.AddNumber("inFrame", box && Extent(*box) > 0 ? Extent(Overlap(*box, SafeArea())) / Extent(*box) : 0);
    view.AddNumber("height", box ? box->size().y : 0);
}

}  // namespace karn
