/*
 * Fills one text with the version at start and another with the frame rate, through a call that
 * re-arms itself after each measurement, and sets the frame rate target.
 */
#include "game/ui/debug/app_info.h"

#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/system/application.h"
#include "engine/system/clock.h"
#include "engine/system/text.h"
#include "engine/tween/tween.h"

namespace karn {

void GameVersion::Describe(Fields& fields) {
    fields("versionText", versionText);
}

void GameVersion::OnStarted() {
    versionText->text = Format("Version {}", AppVersion());
}

void FrameRate::Describe(Fields& fields) {
    fields("rate", rate);
}

void FrameRate::ScheduleMeasurement() {
    const auto measure = [this] {
        const float frame = Time().realDelta;
        // One single frame is measured: 0.03 s gives 33.3, cut to "33 fps". On a zero delta, which
        // cannot be divided by, the old text stays.
        if (frame > 0) rate->text = Format("{} fps", static_cast<int>(1 / frame));
        ScheduleMeasurement();
    };
    DelayedCall(0.5f, {this, measure});
}

void TargetFrameRate::OnStarted() {
    App().targetFrameRate = 60;
}

}  // namespace karn
