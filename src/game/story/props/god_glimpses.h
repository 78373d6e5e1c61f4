#pragma once

#include <vector>

#include "game/story/scenes/story_scene.h"

namespace karn {

class AnimatedTexture;
class Animator;
class Renderer;
class SpriteRenderer;
class TreeBranchesController;

/// Shows a flat shadow of the god for a while, each time the player walks in.
class TempGodShadowTrigger : public FaceCameraDirectionTrigger {
public:
    Ref<Object> _shadow;
    Ref<AnimatedTexture> _textureAnimation;
    float dur = 10;

    void Describe(Fields& fields) override;
    void OnVolumeEntered(Collider& col) override;

private:
    void OnStarted() override { _shadow->SetActive(false); }
    void Show();
};

/// Shows a sprite of the god each time the player walks in; after `delay` it moves, for six seconds.
class TempGardenGodTrigger : public Behaviour {
public:
    Ref<Animator> animator;
    Ref<SpriteRenderer> spirte;
    float delay = 1;
    std::vector<Ref<TreeBranchesController>> trees;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnVolumeEntered(Collider& col) override;
    void Hide();
};

/// Fades a renderer in and out for an animation, whose events "ColorIn" and "ColorOut" give the seconds.
class TempGodShadowFx : public Behaviour {
public:
    Ref<Renderer> renderer;

    void Describe(Fields& fields) override;
    bool Receive(const Message& message) override;

    void ColorIn(float dur);
    void ColorOut(float dur);
};

}  // namespace karn
