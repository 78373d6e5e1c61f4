#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "game/core/level/level_manager.h"
#include "game/story/stagecraft.h"
#include "support/game_test.h"

namespace karn {

/// The real game, on a wide flat floor with the girl at its origin.
class StoryTest : public GameTest {
protected:
    /// `records` are further lists of the level, and `objects` further entries of its "objects".
    void PlayStage(const std::string& records = "", const std::string& objects = "") {
        const std::string ground =
            R"({"name": "ground", "template": {"children": [{"template": "kit/floor", "scale": [9, 1, 9]}]}})";
        PlaySmallLevel({.fields = {R"("chapterId": 2, "hasLight": true, "cameraFOV": 32)", records},
                        .objects = {objects, ground}});
        RunSeconds(2);  // the entrance settles
    }

    /// Puts the girl into a volume of that object, as far as its behaviours can tell.
    static void Touch(Object& object) {
        for (const auto& part : object.components()) part->OnVolumeEntered(Feet());
    }

    static Collider& Feet() { return *FindTagged("player").at(0)->Get<Collider>(); }
    static Material& MaterialOf(Ref<Object> object) { return object->Get<Renderer>()->material(); }

    static bool Sounding(std::string_view clip) {
        for (const Ref<AudioSource>& source : FindAll<AudioSource>()) {
            for (const AudioSource::Voice& voice : source->voices()) {
                if (voice.clip->name() == clip) return true;
            }
        }
        return false;
    }
};

}  // namespace karn
