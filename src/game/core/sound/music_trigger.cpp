/*
 * Lists the settings of a music trigger by field name, and passes them to the SoundManager when
 * the player enters its volume.
 */
#include "game/core/sound/music_trigger.h"

#include "engine/content/fields.h"
#include "game/control/player/player_contact.h"
#include "game/core/sound/sound_manager.h"

namespace karn {

void MusicSettings::Describe(Fields& fields) {
    fields("musicName", musicName);
    fields("layerId", layerId);
    fields("oneShot", oneShot);
    fields("fadeDuration", fadeDuration);
    fields("clearLast", clearLast);
    fields("useOnce", useOnce);
}

void MusicTrigger::OnVolumeEntered(Collider& col) {
    if (_used || !IsPlayer(col)) return;
    SoundManager::Instance().PlayMusicClip(
        musicName, {.oneShot = oneShot, .dur = fadeDuration, .id = layerId, .clear = clearLast});
    // Without useOnce this stays false, and the trigger fires at every entry.
    _used = useOnce;
}

}  // namespace karn
