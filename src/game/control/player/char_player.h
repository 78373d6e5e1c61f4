#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/system/clock.h"
#include "game/control/player/char_base.h"
#include "game/control/player/player_contact.h"
#include "game/core/state_machine.h"

namespace karn {

class Animator;
class BaseMachine;
class LightBeam;
class Material;
class ParticleSystem;
class Picture;
class PlayerCrystal;
class Renderer;
class SpriteRenderer;

/// An animation that takes control away for its length.
struct CustomAnim {
    std::string attr;  // the animator's boolean that plays it
    float dur = 0;
    Ref<Object> animObj;  // she first walks up to this
    Action midFunc;
    Action postFunc;
    float midFuncStart = 1;  // the share of `dur` after which `midFunc` is called
    bool restore = true;     // give control back afterwards
};

/// How a speech bubble is shown.
struct ExpressionOptions {
    bool stopPlayer = false;
    bool postEnablePlayer = true;  // with `stopPlayer`: let her walk again afterwards
    bool flipDir = false;          // on the left of the screen, whichever way she faces
    std::optional<Vec3> expOffset;
};

/// The girl. One finger walks her like a joystick anchored at the press, and the story makes her act. The
/// crystal that she carries is the "arrow" here, because it leads the way.
class CharPlayer : public CharBase, public Single<CharPlayer> {
public:
    enum class PlayerExpression : uint8_t { Scared, Surprise, Speak };

    struct Expression {
        PlayerExpression exp = PlayerExpression::Scared;
        float duration = 1;
        Vec2 offset;  // of the bubble: sideways and up
        std::vector<Ref<Picture>> sprites;

        void Describe(Fields& fields);
    };

    using PlayerEvent = Event<>;
    static inline PlayerEvent playerStoppedEvent;        // a walk or a tap ended while she may move
    static inline PlayerEvent playerForceParentedEvent;  // a tile took her while she stood still

    float runSpeed = 1;  // seconds for one unit
    Vec3 localMoveVec = kForward;
    Ref<Animator> anim;
    Ref<Object> rig;
    Ref<Object> rootJoint;   // carries props
    Ref<Object> lightJoint;  // the hand that holds the crystal
    Ref<Object> attacher;
    Ref<Object> bodyMesh;
    Ref<Object> lightMesh;
    Ref<Material> bodyDefault, bodyBW, bodyMine;
    Ref<ParticleSystem> crystalPS, arrowPS;
    std::vector<Ref<ParticleSystem>> magicPS;  // while the world turns
    Ref<LightBeam> lightBeam;
    // The crystal's objects, each within the one before: its home, the anchor that slides ahead of her or
    // sits in her hand, the part that flies off to machines, and the part that bobs.
    Ref<Object> arrowOffset, arrowMove, arrowFly, arrowIdle;
    Ref<SpriteRenderer> expRenderer;
    std::vector<Expression> expressions;

    Ref<Object> floorLimitModeCaller;  // who switched the floors off, and alone may switch them on
    bool alreadyWalkedRight = false;
    bool alreadyWalkedDown = false;

    void Describe(Fields& fields) override;
    void Init() override;
    /// Undoes whatever the last level did to her, and takes control away.
    void Reset() override;
    void SetEnabled(bool state) override;
    void SetNewParent(Ref<Object> parent, Ref<FloorCollider> fc) override;

    // ---- Walking

    float Speed() const override { return runSpeed; }
    bool CanStartMove() const;
    void StartMove() override;
    /// Takes up a walk again from the same anchor.
    void ContinueMove();
    void CompleteMove() override;
    void OnCompleteMove(bool doOffset) override;
    void Resume() override { moving = true; }
    /// Faces her toward the camera.
    void MatchCameraRotation();
    Vec3 GetSnapPosition(Vec3 curWorldPos) const;

    /// Call on every frame in which she walks; it plays a step when one is due.
    void PlayStepSound();
    void PlayStepSoundForSeconds(float dur);
    void ResetStepSoundTimer() { _timeCounter = 0; }
    /// The length of a stride: that of a walk, of a run, or else `step`.
    void SetStepTime(bool walk, bool run, float step = 0);

    // ---- Animation

    void CallIdleAnim() override;
    void CallMoveAnim() override;
    void CallJumpAnim();
    /// Clears every story parameter, then sets the boolean `attr`; or for "speed", the gait to `val`.
    void EnableAnimAttr(const std::string& attr, float val = 0);
    void SetBoolAnimAttr(const std::string& attr, bool state);
    void DisableAnimAttr(const std::string& attr) { SetBoolAnimAttr(attr, false); }
    void DisableAllCustomAnims();
    /// 0 for a clip that she lacks.
    float GetAnimDuration(std::string_view clipName) const;

    // Three slots, each running one routine at a time.
    void NewPlayerWaitRoutine(Routine routine) { RestartRoutine(_playerWaitRoutine, std::move(routine)); }
    void NewPlayerAnimRoutine(Routine routine) { RestartRoutine(_playerAnimRoutine, std::move(routine)); }
    /// A hop, with `func` at its middle.
    void NewPlayerJumpRoutine(Action func) { RestartRoutine(_playerJumpRoutine, JumpRoutine(func)); }
    void KillPlayerWaitRoutine() { _playerWaitRoutine.Stop(); }
    void KillPlayerAnimRoutine() { _playerAnimRoutine.Stop(); }
    void KillPlayerJumpRoutine();
    void SetJumpEnabled(bool state) { _jump = state; }

    /// For the animation slot.
    Routine CallCustomAnim(CustomAnim custom);
    void CallElevAnim(Ref<Object> animObj, Action midFunc, Action postFunc, float midFuncStart);
    void CallDadAnim(bool stopPlayer);
    /// Shows a speech bubble, unless one is showing.
    void PlayExpression(PlayerExpression expEnum, const ExpressionOptions& options = {});

    // Story animations return the length of their clip. These give control back afterwards,
    float CallSurpriseAnim() { return PlayTimed("surprise", "Surprise", true); }
    float IGCWakeUpAnim() { return PlayTimed("igc_wakeUp", "IGC_WakeUp", true); }
    float IGCPickUpAnim() { return PlayTimed("igc_pickUp", "IGC_PickUp", true); }
    float IGCCrystalFlyAnim() { return PlayTimed("igc_crystalFly", "IGC_CrystalFly", true); }
    // these leave that to their scene,
    float IGCPortalInAnim() { return PlayTimed("igc_portalIn", "IGC_PortalIn", false); }
    float IGCPortalOutAnim() { return PlayTimed("igc_portalOut", "IGC_PortalOut", false); }
    float IGCEndingAnim() { return PlayTimed("ending", "IGC_Ending", false); }
    float IGCEndingHugAnim() { return PlayTimed("ending_hug", "IGC_Ending_Hug", false); }
    float IGCGodVillage() { return PlayTimed("igc_god_village_react", "IGC_god_village", false); }
    float IGCGodCrystal() { return PlayTimed("igc_god_crystal_eye", "IGC_god_crystal", false); }
    // and these are stages that a scene steps through.
    float IGCIntroStartAnim() { return PlayStage("IGC_intro", 1, "igc_intro_start"); }
    float IGCIntroWalkAnim() { return PlayStage("IGC_intro", 2, "igc_intro_walk"); }
    float IGCIntroGetCrystalAnim() { return PlayStage("IGC_intro", 3, "igc_intro_get_crystal"); }
    float IGCGodDodgeAnim(int i);
    float IGCGodStartAnim(int i);

    // ---- Her figure

    void AttachObject(Object& go) { go.SetParent(attacher); }
    void SetMeshVisible(bool state);
    void ClearDefaultOffsets();
    void RestoreDefaultOffsets();
    /// Dresses her, and shows or hides the crystal, for an environment.
    void SetColorState(EnvType type);
    /// The shade of her everyday material.
    void SetPlayerColor(float saturation, float lightValue, float dur, float delay);
    /// The tint of her material of the mine.
    void SetPlayerColor(float deSat, Color color, float rimStrength, float dur, float delay);

    // ---- The crystal

    bool hasLight() const;
    void SetHasLight(bool state);
    bool hasLightMesh() const { return lightMesh && lightMesh->activeByItself(); }
    void SetHasLightMesh(bool state);
    void SetLightBeamState(bool state, bool blend);
    void SetCrystalPSEnabled(bool state);
    void SetArrowPSEnabled(bool state);
    void SetArrowVisible(bool state);
    void SetArrowTrailSuspended(bool state, Ref<Object> parent = nullptr);
    /// Whether it follows her; with `idle`, also whether it bobs.
    void SetArrowEnabled(bool state, bool idle);
    void SetArrowIdle(bool state, bool resetScale);
    /// Whether it is away from her.
    void SetArrowFly(bool state);
    void InitArrow(bool force);
    /// Sends it to its place of rest, unless it is away or does not follow her.
    void ResetArrow(bool blend);
    /// Into her hand, and out of it.
    void AttachArrowToCrystal(float dur, float scale);
    void DetachArrowFromCrystal(float dur, float scale);
    void MoveCrystalToMachine(BaseMachine& machine, Vec3 pos, float dur);
    /// Calls it home from a machine.
    void EnableCrystalChase();
    Ref<Object> curMachine() const { return _curMachine; }
    void SetCurMachine(Ref<Object> machine) { _curMachine = machine; }

    /// Swells a lit crystal while the world turns. Returns how long that takes.
    float SetMagicAnimEnabled(bool state, float dur = 0.2f, float expandedScale = 3);
    void SetParticleState(bool state);
    void SetParticleVelocity(Vec3 vel);

    // ---- The tokens that stand for the papers she has found

    Object& BonusCollectable(int i) const { return *_bonusCollectables.at(static_cast<size_t>(i)); }
    int BonusCollectableSlots() const { return static_cast<int>(_bonusCollectables.size()); }
    void ResetBonusCollectables();
    void BonusCollectablesMoveToExit(const std::vector<Ref<Object>>& holders, float dur);
    /// Calls them back from the altar.
    void EnableBonusCollectableChase();

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Tick() override;
    void LateTick() override;

    void DropProps();

    Routine StartSoundRoutine();
    Routine StepSoundRoutine(float dur);
    Vec2 TouchVector() const;
    static Quat GetMoveQuat(Vec2 tv);
    void MoveEvent();
    bool MoveChar();
    Vec3 FreePart(Vec3 step) const;
    void EaseOffEdge(float distance);

    Routine JumpRoutine(Action func);
    float PlayTimed(std::string_view clip, std::string attr, bool restore);
    float PlayStage(const std::string& attr, int stage, std::string_view clip);
    void EndExpression();
    void Hush();

    PlayerCrystal& Crystal() const;
    Material& Wear(Material& material);
    void LeadWithArrow(float drag);
    void KillArrowTweens();
    void ChaseWithCrystal();
    void ChaseWithTokens();

    int _minTouchElapse = 50;   // milliseconds after the press before she moves
    float _baseRunTime = 1.5f;  // the length of a stride
    float _baseWalkTime = 1;
    float _minArrowOffset = 2;  // how far ahead the crystal floats
    float _maxArrowOffset = 5;
    Ref<Object> _bonusCollectableGroup;

    Vec2 _startTouchPos;
    Stopwatch _touchedTimer;
    bool _moveBlocked = false;
    bool _jump = false;  // in the first half of a hop
    float _stepTime = 0;
    float _timeCounter = 0;  // since the last step sound
    RoutineId _playStepSoundForSeconds;

    RoutineId _playerWaitRoutine, _playerAnimRoutine, _playerJumpRoutine;
    RoutineId _expRoutine;
    Vec3 _expOff;
    bool _matchExpression = false;
    bool _expPlaying = false;
    Vec3 _defaultRigPos, _defaultRigRot;
    Ref<Renderer> _renderer;

    float _defaultLightRange = 0;
    bool _arrowEnabled = true;
    bool _arrowFly = false;
    Ref<Object> _curMachine;
    bool _cChase = false;
    float _cChaseLerp = 0.5f;
    Quat _cRot;

    std::vector<Ref<Object>> _bonusCollectables;
    bool _bcChase = false;
    float _bcChaseLerp = 0;
};
KARN_ENUM_NAMES(CharPlayer::PlayerExpression, "Scared", "Surprise", "Speak")

using PlayerExpression = CharPlayer::PlayerExpression;

}  // namespace karn
