/*
 * Brings a dialog's ghost in by stages and takes it away again. `Show` tints the statue's face if
 * there is one, lights the sprites gathered in `OnStarted`, and raises the animator's flag last.
 * The talk calls check that flag, so they do nothing until it is up. Leaving lowers it at once,
 * while the lights fade behind it.
 */
#include "game/story/ghosts/statue_ghost.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/math/random.h"
#include "engine/system/log.h"

namespace karn {

namespace {

constexpr float kFaceDur = 0.9f;

}  // namespace

void StatueGhost::Describe(Fields& fields) {
    fields("anim", anim);
    fields("ghost3d", ghost3d);
    fields("ghostFaceColor", ghostFaceColor);
}

void StatueGhost::OnStarted() {
    for (const Ref<Object>& child : object().children()) {
        if (const Ref<SpriteRenderer> light = child->Get<SpriteRenderer>()) _lights.push_back(light);
    }
}

bool StatueGhost::GetEnabled() const {
    return anim->GetBool("enabled");
}

void StatueGhost::SetEnabled(bool state) {
    if (state) {
        StartRoutine(Show());
    } else {
        anim->SetBool("enabled", false);
        HideLights();
    }
}

float StatueGhost::GetAnimDuration(std::string_view clipName) const {
    return anim->ClipLength(clipName);
}

void StatueGhost::StartTalk() {
    if (GetEnabled()) anim->SetBool("talk", true);
}

void StatueGhost::StopTalk() {
    if (GetEnabled()) anim->SetBool("talk", false);
}

Routine StatueGhost::Show() {
    // The face is material 1, so a renderer with a single material skips the tint.
    if (ghost3d && ghost3d->materialCount() > 1) {
        LogInfo("set color");
        TweenColor(*ghost3d->materials()[1], ghostFaceColor, kFaceDur).Ease(Ease::OutBack);
        co_await Seconds(kFaceDur * 0.9f);
    }
    ShowLights();
    co_await Seconds(kFaceDur * 0.5f);
    // With a statue the flag comes after 0.81 + 0.45 = 1.26 s, without one after 0.45 s.
    anim->SetBool("enabled", true);
}

void StatueGhost::ShowLights() {
    for (const Ref<SpriteRenderer>& light : _lights) {
        TweenColor(*light, kWhite, 0.3f).OnComplete(this, [light] {
            // The pulse has no end, and a random period for each light keeps them out of step.
            TweenColor(*light, kWhite.WithAlpha(0.3f), RandomFloat(0.8f, 1.6f)).Loops(-1, LoopType::Yoyo);
        });
    }
}

void StatueGhost::HideLights() {
    for (const Ref<SpriteRenderer>& light : _lights) {
        // Ends the pulse, which would otherwise fight the fade.
        KillTweens(light);
        TweenColor(*light, kClearWhite, 1).Delay(0.5f).Ease(Ease::InBack);
    }
}

}  // namespace karn
