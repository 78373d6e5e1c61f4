#pragma once

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

class GodShadow;
class Material;
class ParticleSystem;
class Renderer;

/// The god's body at the tree, on the god's own object: it emerges when he starts to watch, follows the
/// player's height, and takes the light back into its eye.
class GodTreeMovement : public Behaviour {
public:
    static constexpr float TreeGodAppearDur = 6;

    Ref<Renderer> renderer;  // "_Color2" is the body's colour
    Color targetColor;       // once he has emerged
    Ref<GodShadow> god;
    Ref<Object> positioner;  // rises to local height 0 as he emerges
    Ref<Renderer> godEye;
    Ref<ParticleSystem> crystalMergeFx;
    Ref<ParticleSystem> crystalGlow;
    Ref<Material> defaultEye;
    Ref<Material> rainbowEye;

    void Describe(Fields& fields) override;

    /// He keeps the height above her that he had at the first call, plus `offset`.
    void SetFollowPlayer(bool state, float offset, bool onlyWhileClimbing);
    void MoveGod(Vec3 posOffset, float dur);
    void SetEyeMergeParticles();
    void SetEyeGlow(float animDur);
    void SetGodEyeMaterial(bool isDefault);
    void SetGodColor(Color color, float dur);

    /// At once as the tree leaves him: emerged, white, and with the light in his eye. The ending needs him so
    /// when it is reached from a saved game too, where he was never at the tree.
    void ShowHealed();
    /// Stops a follow and the entry sound that a load cut off; how far he has emerged, his colour and his eye
    /// stay as they are.
    void StopScenes();

private:
    void OnEnabled() override;
    void LateTick() override;
    void OnWatchStarted();

    bool followPlayer = false;
    float followOffset = 0;
    bool checkGodClimb = false;
    float startGap = 0;

    Tween _entrySound;
};

}  // namespace karn
