/*
 * Greys a platform and sets its glows by its state, and for a limit platform swaps the centre
 * between its own material and a glowing one. The first state stores the centre's own material and
 * sets the starting look, so it must come before `Expand` or a change of the expanded colour.
 * Swaps run at once or through one delayed call. An expanded colour given while contracted is
 * stored and shows at the next `Expand`.
 */
#include "game/machines/fx/platform_fx.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/renderer.h"
#include "game/core/utils/effects.h"

namespace karn {

void PlatformFX::SetStateChanged(bool state, bool blend) {
    SetSaturation(state, blend, kDesat);
    SetPlatformGlows(state, blend);
}

void PlatformFX::SetPlatformGlows(bool state, bool blend) {
    SetActiveGlows(state, blend, changeGlowScale ? 0.2f : kGlowDelay);
}

void PlatformLimitFx::Describe(Fields& fields) {
    PlatformFX::Describe(fields);
    fields("center", center);
    fields("glowMaterial", glowMaterial);
    fields("shrinkParticles", shrinkParticles);
    fields("defaultCenterColor", defaultCenterColor);
}

Renderer& PlatformLimitFx::CenterRenderer() const {
    return *center->Get<Renderer>();
}

void PlatformLimitFx::SetStateChanged(bool state, bool /*blend*/) {
    if (!std::exchange(inited, true)) Init(state);
}

void PlatformLimitFx::Init(bool state) {
    // Taken before any swap, since `Contract` puts `glowMaterial` in its place and `Expand` needs
    // this one to restore.
    _defaultMaterial = CenterRenderer().material();
    if (state) {
        Contract(false, 0);
    } else {
        Expand(false, 0);
    }
}

void PlatformLimitFx::ChangeMaterial(bool blend, float delay, const Action& change) {
    // Only one swap may be pending: `Expand` with a delay of 1 followed by `Contract` with 0.2
    // would otherwise end expanded.
    _materialChange.Kill();
    if (blend) {
        _materialChange = DelayedCall(delay, change);
    } else {
        change();
    }
}

void PlatformLimitFx::Expand(bool blend, float delay) {
    const Action change{this, [this, blend] {
                            // The swap comes first, because the colour update returns unless the
                            // centre shows this material.
                            CenterRenderer().SetMaterial(_defaultMaterial);
                            UpdateExpandedCenterColor(blend);
                        }};
    ChangeMaterial(blend, delay, change);
}

void PlatformLimitFx::Contract(bool blend, float delay) {
    const Action change{this, [this, blend] {
                            if (blend) shrinkParticles->Play();
                            CenterRenderer().SetMaterial(glowMaterial);
                        }};
    ChangeMaterial(blend, delay, change);
}

void PlatformLimitFx::SetExpandedCenterColor(Color color, bool desaturate) {
    defaultCenterColor = color;
    shouldDesat = desaturate;
    UpdateExpandedCenterColor(true);
}

void PlatformLimitFx::SetContractedCenterColor(Color color) {
    Utils::BlendColorTo(CenterRenderer(), color, kBlendDur, 0);
}

void PlatformLimitFx::UpdateExpandedCenterColor(bool blend) {
    if (&CenterRenderer().shownMaterial() != _defaultMaterial.get()) return;
    // Pure white alone counts as lit; greyness is separate and follows `shouldDesat`.
    const bool lit = defaultCenterColor == kWhite;
    const float greyness = shouldDesat ? desat : 0;

    _defaultMaterial->SetFloat("_Desat", greyness);
    Saturate(*_defaultMaterial, greyness, Tint(lit), blend);
    // Without blend, glows that change in scale are set to full or zero size directly.
    if (changeGlowScale && !blend) {
        for (const Ref<Object>& glow : glows) glow->SetLocalScale(lit ? kOne : kZero);
    } else {
        SetPlatformGlows(lit, blend);
    }
    for (const Ref<Renderer>& mesh : SaturableMeshes()) {
        TweenFloat(mesh->material(), "_Desat", greyness, kBlendDur);
        TweenColor(mesh->material(), Tint(lit), blend ? kBlendDur : 0);
    }
}

}  // namespace karn
