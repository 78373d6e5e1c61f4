#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Material;
class Renderer;

/// How machines and platforms show that they are on: full colour and lit glows, against grey and dark ones.
class SwitchedLook : public Behaviour {
public:
    std::vector<Ref<Renderer>> meshes;  // those whose material has "_Desat" lose their colour
    std::vector<Ref<Object>> glows;
    float desat = kDesat;
    Vec2 onTextureOffset{0, 0.5f};
    Vec2 offTextureOffset{0.5f, 0.5f};
    Color glowEnabledColor{1, 0, 0, 1};
    Color glowDesatColor = kBlack;
    bool changeGlowScale = false;  // the glows grow and vanish instead of changing colour

    void Describe(Fields& fields) override;

    /// Called by the machine or platform on the same object.
    virtual void SetStateChanged(bool state, bool blend) = 0;
    /// Shows the state by the half of the meshes' picture instead.
    void SetMaterial(bool state);

protected:
    static constexpr float kDesat = 0.8f;
    static constexpr float kBlendDur = 0.2f;
    static constexpr float kGlowDelay = 0.3f;

    /// The tint of a mesh that is on or off.
    static Color Tint(bool state) { return state ? kWhite : kGrey; }
    /// Brings a material to that greyness and tint, replacing a change that is under way.
    static void Saturate(Material& material, float greyness, Color tint, bool blend);

    /// The meshes that can lose their colour.
    std::vector<Ref<Renderer>> SaturableMeshes() const;
    void SetSaturation(bool state, bool blend, float offGreyness);
    /// A glow that changes by scale waits `delay` even when not blended.
    void SetActiveGlows(bool state, bool blend, float delay);
};

}  // namespace karn
