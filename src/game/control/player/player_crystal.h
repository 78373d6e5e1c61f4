#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class Material;
class MeshRenderer;
class TrailRenderer;

/// The look and sound of the player's crystal: lit or dull, and its trail. It sits on her own object.
class PlayerCrystal : public Behaviour {
public:
    Ref<MeshRenderer> arrowMeshRenerder;
    Ref<TrailRenderer> arrowTrailRenerder;
    Ref<Material> dullMaterial, lightMaterial, worldbMaterial;

    void Describe(Fields& fields) override;

    bool HasLight() const { return hasLight; }
    void SetCrystal(bool light);
    /// Allows the trail. It never draws while she rises or sinks.
    void SetTrailState(bool state) { hasExternalState = state; }
    /// The chime with which a walk begins.
    void OnStartMove();

    Material& CurrentMaterial() const { return hasLight ? *lightMaterial : *dullMaterial; }
    Material& LightMaterial() const { return *lightMaterial; }
    Material& WorldbMaterial() const { return *worldbMaterial; }

private:
    void Tick() override;

    bool hasLight = true;
    bool hasExternalState = false;
    float lastPositionY = 0;
};

/// Tells every shader where the player is.
class CharWritePosition : public Behaviour {
    void Tick() override;
};

}  // namespace karn
