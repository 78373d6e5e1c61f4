/*
 * Starts a looping "waterfall" environment sound through the shared sound manager, on the audio
 * source that is described to content.
 */
#include "game/core/sound/waterfall_sound_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/content/fields.h"
#include "game/core/sound/sound_manager.h"

namespace karn {

void WaterfallSoundTrigger::Describe(Fields& fields) {
    fields("audioSource", audioSource);
}

void WaterfallSoundTrigger::OnStarted() {
    SoundManager::Instance().PlayEnvSound("waterfall", audioSource, {.oneShot = false});
}

}  // namespace karn
