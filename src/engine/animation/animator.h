#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace karn {

class AnimatorController;

/// Plays the states of a controller on the objects below it, after the routines and before `LateTick`.
/// animator_controller.h and animation_clip.h describe the files. When its object is deactivated it forgets
/// its state and parameters, and begins anew; switching only the component off holds it where it is.
class Animator : public Component {
public:
    Ref<AnimatorController> controller;
    float speed = 1;
    bool realTime = false;  // plays on while the game is paused

    Animator();
    ~Animator() override;

    // A parameter that the controller does not declare, or declares as another kind, logs an error.
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    bool GetBool(std::string_view name);
    int GetInteger(std::string_view name);
    float GetFloat(std::string_view name);

    /// In seconds; 0 when the controller has no clip of that name.
    float ClipLength(std::string_view clip) const;
    /// The state that is playing, or being faded to.
    std::string_view stateName();

    /// Forgets its state and parameters and begins anew, as when its object is deactivated.
    void Restart();
    /// For previews: shows a clip at `seconds` and switches the animator off. False when there is none such.
    bool Pose(std::string_view clip, float seconds);

    void Describe(Fields& fields) override;

private:
    friend class Animators;
    class Playback;

    void OnCreated() override;
    void OnObjectDeactivated() override;
    /// None without a controller.
    Playback* playback();

    std::unique_ptr<Playback> _playback;
};

}  // namespace karn
