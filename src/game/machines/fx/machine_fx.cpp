/*
 * Shows whether a camera-driven machine is on through its height, glows and greyness. The pendulum
 * version replaces the whole response: it keeps its height, greys every material of its meshes and
 * plays a sound, and it does so only in the power wall chapter.
 */
#include "game/machines/fx/machine_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"
#include "game/control/camera/game_camera.h"
#include "game/machines/kinds/pendulum_machine.h"

namespace karn {

void MachineFX::Describe(Fields& fields) {
    SwitchedLook::Describe(fields);
    fields("scalePivots", scalePivots);
}

void MachineFX::SetStateChanged(bool state, bool blend) {
    SetMeshScale(state, blend);
    SetActiveGlows(state, blend, kGlowDelay);
    SetSaturation(state, blend, desat);
}

void MachineFX::SetMeshScale(bool state, bool blend) {
    constexpr float kSlumped = 0.7f;
    for (const Ref<Object>& pivot : scalePivots) {
        // Off means 0.7 of full height; without blend the duration is 0.
        TweenScaleY(pivot, state ? 1 : kSlumped, blend ? kBlendDur : 0)
            .Ease(state ? Ease::OutBack : Ease::InBack);
    }
}

// Hides the inherited three-argument version, which the base class still uses.
void MachinePendulumFx::SetSaturation(bool state, bool blend) {
    for (const Ref<Renderer>& mesh : SaturableMeshes()) {
        for (const Ref<Material>& material : mesh->materials())
            Saturate(*material, state ? 0 : desat, Tint(state), blend);
    }
}

void MachinePendulumFx::SetStateChanged(bool state, bool blend) {
    if (!GameCamera::Instance().IsPowerWallChapter()) return;
    SetSaturation(state, blend);
    SetActiveGlows(state, blend, 0.1f);
    object().Get<PendulumMachine>()->PlaySound(state ? "pendulum_on" : "pendulum_off");
}

}  // namespace karn
