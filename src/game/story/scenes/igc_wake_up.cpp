/*
 * Plays her waking as a level opening: a close-up with her walking off, the clip with its two
 * sounds, the crystal's release, and then the normal view and control.
 */
#include "game/story/scenes/igc_wake_up.h"

#include "engine/audio/audio_source.h"
#include "game/story/stagecraft.h"

namespace karn {

Routine IGCWakeUp::TriggerRoutine() {
    constexpr float kUntilSheStirs = 3.2f;
    TheGirl().SetEnabled(false);
    TheGirl().SetArrowEnabled(false, true);
    TheGirl().AttachArrowToCrystal(0, 1);
    OpenOnCloseUp(object());

    const float waking = TheGirl().IGCWakeUpAnim();
    TheSound().PlayStorySound(object().Get<AudioSource>(), "red_dot_wake_201");
    co_await Seconds(kUntilSheStirs);
    TheSound().PlayStorySound("girl_wake");
    // The rest of the clip: 4.8 s if it lasts 8 s.
    co_await Seconds(waking - kUntilSheStirs);

    LetCrystalFloatOut();
    // Matches the 1 s that the crystal's move takes, so idling starts from its final place.
    co_await Seconds(1);
    TheGirl().SetArrowIdle(true, true);
    co_await RestoreFraming();

    TheGirl().SetArrowEnabled(true, true);
    TheGirl().SetEnabled(true);
}

}  // namespace karn
