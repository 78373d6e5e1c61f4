#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace karn {

class Animator;
class Renderer;
class SpriteRenderer;

/// The flat ghost of a dialog. The sprites on its direct children are its lights. Its animator has the
/// flags "enabled" and "talk", and the clips "ghost_birth" and "ghost_end".
class StatueGhost : public Behaviour {
public:
    Ref<Animator> anim;
    Ref<Renderer> ghost3d;  // the statue, if any; its second material is the face
    Color ghostFaceColor = kWhite;

    void Describe(Fields& fields) override;

    bool GetEnabled() const;
    void SetEnabled(bool state);
    float GetAnimDuration(std::string_view clipName) const;
    void StartTalk();
    void StopTalk();

private:
    void OnStarted() override;
    Routine Show();
    void ShowLights();
    void HideLights();

    std::vector<Ref<SpriteRenderer>> _lights;
};

}  // namespace karn
