/*
 * Answers questions about the screen and version, and opens web links through the host.
 */
#include "engine/system/application.h"

#include "engine/system/log.h"

namespace karn {

Vec2 ScreenSize() {
    const Vec2 display = App().host.displaySize;
    // Long side over short, so 1080 by 1920 counts as 16:9 too. An empty display gives 0, which is
    // clamped to 4:3.
    const float shape = std::max(display.x, display.y) / std::max(std::min(display.x, display.y), 1.0f);
    return {std::round(kScreenHeight * std::clamp(shape, 4.0f / 3, 21.0f / 9)), kScreenHeight};
}

std::string_view AppVersion() {
    return KARN_VERSION;
}

void OpenLink(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        LogError("Not a web address: {}", url);
    } else if (App().host.openLink) {
        App().host.openLink(url);
    }
}

}  // namespace karn
