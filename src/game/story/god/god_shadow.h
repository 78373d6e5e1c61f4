#pragma once

#include <string>
#include <vector>

#include "engine/scene/single.h"
#include "game/core/base_behavior.h"

namespace karn {

class Animator;

/// The giant who haunts the later chapters: one figure of the main scene, which triggers, lifts and story
/// scenes show and pose. Each state is a parameter of the animator on `_rig`.
class GodShadow : public BaseBehavior, public Single<GodShadow> {
public:
    using GodShadowEvent = Event<>;
    /// The moment of a dodge from which the camera may turn.
    static inline GodShadowEvent OnDodgeTurnCamera;
    GodShadowEvent OnWatchStarted;
    /// Told the name of each action that a trigger or scene sets off.
    Callback<std::string> OnTriggered;

    Ref<Object> _rig;
    std::vector<Ref<Object>> _eyeJoints;  // at least three
    Ref<Object> rightHandJoint;
    Ref<Object> rightFingerJoint;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Whether he shows.
    bool enabled() const { return _rig->activeSelf(); }
    void SetEnabled(bool state) { _rig->SetActive(state); }
    /// Shows or hides the rig's children that are named "..._exp".
    void SetMeshEnabled(bool state);

    bool HasShownWatch() const { return hasShownWatch; }
    Object& eyeTransform() const { return *_eyeJoints.at(0); }
    Vec3 eyeCenter() const;

    bool watch() const;
    /// Holds the pose for two seconds, and turns the camera to face him.
    void SetWatch(bool state);
    bool dodge() const;
    /// True plays the scene in which she wards him off with her crystal.
    void SetDodge(bool state);
    bool climb() const;
    void SetClimb(bool state);
    bool trap() const;
    void SetTrap(bool state);
    bool retract() const;
    void SetRetract(bool state);

    // The poses of the story scenes.
    bool igcVillage() const;
    void SetIgcVillage(bool state);
    bool igcLab() const;
    void SetIgcLab(bool state);
    float igcCrystal() const;
    void SetIgcCrystal(float stage);
    bool igcEnding() const;
    void SetIgcEnding(bool state);
    int igcGarden() const;
    void SetIgcGarden(int stage);

    /// Undoes all that a level did to him: he is hidden, unposed, and back where he was made.
    void ReturnToRest();

private:
    void OnLevelLoad();
    Routine DodgeRoutine(float dur);

    Ref<Animator> _anim;
    bool hasShownWatch = false;
    RoutineId _dodgeRoutine;
    Vec3 _restPosition;
    Quat _restRotation;
};

}  // namespace karn
