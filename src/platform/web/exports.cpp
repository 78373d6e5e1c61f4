// What the page (page/page.js) calls. It owns the loop and the events; browser.js is the way back.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/rect.h"
#include "engine/system/log.h"
#include "game/status.h"
#include "platform/shell.h"

using namespace karn;

extern "C" {
void BrowserOpenLink(const char* url);
void BrowserStoreData();
void BrowserWakeSound();
void BrowserShowFailure(const char* text);
}

namespace {

/// A browser offers frames at the display's own times, so one that comes this little early is taken.
constexpr double kFrameSlack = 0.004;  // seconds

std::optional<Shell> shell;

void OpenContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = false;  // the renderer brings its own
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#game", &attributes);
    if (context <= 0) throw Fault("This browser has no WebGL 2.");
    emscripten_webgl_make_context_current(context);
}

template <class Step>
bool Attempt(Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        BrowserShowFailure(failure.what());
        return false;
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool Start(float width, float height, unsigned seed, bool isAndroid, bool usesMouse) {
    return Attempt([&] {
        OpenContext();
        shell.emplace(Host{.contentFolder = "/content",
                           .dataFolder = "/data",
                           .displaySize = {width, height},
                           .seed = seed,
                           .isAndroid = isAndroid,
                           .usesMouse = usesMouse,
                           .openLink = [](const std::string& url) { BrowserOpenLink(url.c_str()); },
                           .dataChanged = BrowserStoreData});
    });
}

/// False when the game cannot go on.
EMSCRIPTEN_KEEPALIVE bool OfferFrame(double now, int width, int height) {
    return Attempt([&] {
        shell->SetSurface(width, height);
        if (now + kFrameSlack >= shell->nextFrameAt()) shell->Frame(now);
    });
}

EMSCRIPTEN_KEEPALIVE void SetHidden(bool hidden) {
    shell->SetHidden(hidden);
}

/// A hidden page is offered no frames, yet its sounds are held only once they have glided to silence; and
/// shown, they go on as soon as the sound card runs again, which may be before the next frame. Call this now
/// and then after each change until it is true.
EMSCRIPTEN_KEEPALIVE bool LookAfterSound(double now) {
    if (!shell->hidden()) return shell->WakeSound();
    shell->Frame(now);
    return shell->asleep();
}

EMSCRIPTEN_KEEPALIVE bool ScreenMaySleep() {
    return App().screenMaySleep;
}

EMSCRIPTEN_KEEPALIVE void FingerDown(int id, float x, float y) {
    shell->FingerDown(id, {x, y});
}

EMSCRIPTEN_KEEPALIVE void FingerMoved(int id, float x, float y) {
    shell->FingerMoved(id, {x, y});
}

EMSCRIPTEN_KEEPALIVE void FingerUp(int id, bool cancelled) {
    shell->FingerUp(id, cancelled);
    BrowserWakeSound();
}

EMSCRIPTEN_KEEPALIVE void SetMouse(float x, float y, bool left, bool right, bool space) {
    shell->SetMouse({{x, y}, left, right, space});
    if (left || right) BrowserWakeSound();
}

/// The game's status as JSON, and each button's centre in fractions of the game's screen.
EMSCRIPTEN_KEEPALIVE const char* StatusJson() {
    static std::string json;
    Report status = ReadStatus();
    for (const Ref<Button>& button : TappableButtons()) {
        const Vec2 center = button->object().Get<Rect>()->ScreenCenter();
        status.AddPoint("button " + button->object().name,
                        {center.x / ScreenSize().x, center.y / ScreenSize().y});
    }
    json = status.Json();
    return json.c_str();
}

}  // extern "C"
