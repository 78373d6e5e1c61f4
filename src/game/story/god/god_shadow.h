#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/single.h"
#include "game/core/base_behavior.h"

namespace karn {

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
    bool enabled() const { return _rig->activeByItself(); }
    void SetEnabled(bool state) { _rig->SetActive(state); }
    /// Shows or hides the rig's children that are named "..._exp".
    void SetMeshEnabled(bool state);

    bool HasShownWatch() const { return hasShownWatch; }
    Object& eyeTransform() const { return *_eyeJoints.at(0); }
    Vec3 eyeCenter() const;

    bool watch() const { return _anim->GetBool("watch"); }
    /// Holds the pose for two seconds, and turns the camera to face him.
    void SetWatch(bool state);
    bool dodge() const { return _anim->GetBool("dodge"); }
    /// True plays the scene in which she wards him off with her crystal.
    void SetDodge(bool state);
    bool climb() const { return _anim->GetBool("climb"); }
    void SetClimb(bool state);
    bool trap() const { return _anim->GetBool("trap"); }
    void SetTrap(bool state) { _anim->SetBool("trap", state); }
    bool retract() const { return _anim->GetBool("retract"); }
    void SetRetract(bool state) { _anim->SetBool("retract", state); }

    // The poses of the story scenes.
    bool igcVillage() const { return _anim->GetBool("igc_village"); }
    void SetIgcVillage(bool state) { _anim->SetBool("igc_village", state); }
    bool igcLab() const { return _anim->GetBool("igc_lab"); }
    void SetIgcLab(bool state) { _anim->SetBool("igc_lab", state); }
    float igcCrystal() const { return _anim->GetFloat("igc_crystal"); }
    void SetIgcCrystal(float stage) { _anim->SetFloat("igc_crystal", stage); }
    bool igcEnding() const { return _anim->GetBool("igc_ending"); }
    void SetIgcEnding(bool state) { _anim->SetBool("igc_ending", state); }
    int igcGarden() const { return _anim->GetInteger("igc_garden"); }
    void SetIgcGarden(int stage) { _anim->SetInteger("igc_garden", stage); }

    /// Frees him from what a scene cut off by a load, or one that sank or raised him, left on him: a dodge
    /// and a move stop, he is back where he was made, and his animator begins anew. He stays shown or hidden.
    void StopScenes();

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
