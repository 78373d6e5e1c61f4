#pragma once

#include "engine/tween/tween.h"
#include "game/machines/fx/switched_look.h"

namespace karn {

class ParticleSystem;

/// The look of a platform.
class PlatformFX : public SwitchedLook {
public:
    void SetStateChanged(bool state, bool blend) override;

protected:
    void SetPlatformGlows(bool state, bool blend);
};

/// The look of a limit platform, whose centre glows while it is contracted. After the first state it follows
/// only `Expand`, `Contract` and the two colours.
class PlatformLimitFx : public PlatformFX {
public:
    Ref<Object> center;
    Ref<Material> glowMaterial;
    Ref<ParticleSystem> shrinkParticles;
    Color defaultCenterColor = kWhite;  // any but white shows as grey

    void Describe(Fields& fields) override;
    void SetStateChanged(bool state, bool blend) override;

    /// The delays are real seconds.
    void Expand(bool blend, float delay);
    void Contract(bool blend, float delay);
    void SetExpandedCenterColor(Color color, bool desaturate);
    void SetContractedCenterColor(Color color);

private:
    void Init(bool state);
    Renderer& CenterRenderer() const;
    void ChangeMaterial(bool blend, float delay, const Action& change);
    void UpdateExpandedCenterColor(bool blend);

    Tween _materialChange;
    bool shouldDesat = false;
    Ref<Material> _defaultMaterial;
    bool inited = false;
};

}  // namespace karn
