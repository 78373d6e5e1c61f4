/*
 * Turns one on/off flag into texture offsets, mesh greyness and glow changes, either at once or as
 * short tweens. Mesh colour goes from SetSaturation through SaturableMeshes to Saturate, so a mesh
 * without "_Desat" keeps its tint too. Glows take a separate path, by scale or by colour but not
 * both.
 */
#include "game/machines/fx/switched_look.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/tween/object_tweens.h"

namespace karn {

void SwitchedLook::Describe(Fields& fields) {
    fields("meshes", meshes);
    fields("glows", glows);
    fields("desat", desat);
    fields("onTextureOffset", onTextureOffset);
    fields("offTextureOffset", offTextureOffset);
    fields("glowEnabledColor", glowEnabledColor);
    fields("glowDesatColor", glowDesatColor);
    fields("changeGlowScale", changeGlowScale);
}

void SwitchedLook::SetMaterial(bool state) {
    for (const Ref<Renderer>& mesh : meshes)
        mesh->material().SetTextureOffset("_MainTex", state ? onTextureOffset : offTextureOffset);
}

std::vector<Ref<Renderer>> SwitchedLook::SaturableMeshes() const {
    std::vector<Ref<Renderer>> saturable;
    for (const Ref<Renderer>& mesh : meshes) {
        if (mesh->shownMaterial().Has("_Desat")) saturable.push_back(mesh);
    }
    return saturable;
}

void SwitchedLook::Saturate(Material& material, float greyness, Color tint, bool blend) {
    // Without this, a blend still running would go on writing "_Desat" and the tint over the
    // values set below.
    KillTweens(material);
    if (blend) {
        TweenFloat(material, "_Desat", greyness, kBlendDur);
        TweenColor(material, tint, kBlendDur);
    } else {
        material.SetFloat("_Desat", greyness);
        material.SetColor(tint);
    }
}

void SwitchedLook::SetSaturation(bool state, bool blend, float offGreyness) {
    for (const Ref<Renderer>& mesh : SaturableMeshes())
        Saturate(mesh->material(), state ? 0 : offGreyness, Tint(state), blend);
}

void SwitchedLook::SetActiveGlows(bool state, bool blend, float delay) {
    const Color color = state ? glowEnabledColor : glowDesatColor;
    for (const Ref<Object>& glow : glows) {
        // The scale path is a tween even when not blended: with blend false and a delay of 0.3,
        // the glow jumps to its new size after 0.3 s. The unblended colour path below ignores the
        // delay.
        if (changeGlowScale) {
            TweenScale(glow, state ? kOne : kZero, blend ? 0.3f : 0).Delay(delay);
        } else if (blend) {
            TweenColor(glow->Get<Renderer>()->material(), color, kBlendDur).Delay(delay);
        } else {
            glow->Get<Renderer>()->material().SetColor(color);
        }
    }
}

}  // namespace karn
