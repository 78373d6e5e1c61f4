#pragma once

#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

class Light;
class ParticleSystem;
class Renderer;

/// Her dull crystal merges with the one in a holder, and its light wakes the level's machines. It starts only
/// while she has no light, and ends by letting her turn the camera.
///
/// The template holds an audio source, a volume and the parts below, and stands at the holder. She stops at
/// the radius of a sphere volume, or halfway into a box. The close-up looks mostly along its right axis.
class IGCCrystalPickUp : public IGCBaseTrigger {
public:
    Ref<Object> _mesh;                   // the merged crystal; inactive at first
    Ref<Renderer> _crystalBefore;        // the waiting crystal; it fades by its colour's alpha
    Ref<Object> _crystalHolder;          // drops to local height -1.5
    Ref<Object> _crystalGroup;           // spins
    std::vector<Ref<Light>> _godLights;  // they flicker by their colour's alpha
    Ref<Object> crystalGlow;             // swells threefold at the merge
    Ref<ParticleSystem> crystalMergeFx;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnVolumeEntered(Collider& col) override;

private:
    Routine TriggerRoutine() override;
    void GodLightAnim(Ref<Light> light, bool loop);
    void Merge();
    void TakeCrystal();
    void PutOutGodLights();
};

}  // namespace karn
