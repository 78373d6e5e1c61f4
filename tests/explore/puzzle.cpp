/*
 * Turns the running level into a puzzle with states and moves. The constructor sorts the level's
 * colliders into solids, moving floors, papers and triggers, and the other methods read the live
 * world through these lists. Plan makes a FloorPlan from what is live now, Moves takes its ways
 * out and adds turns, and Play carries out one move through the driver, ending in Settle, which
 * waits for rest. World then writes the state as a string. Meanwhile AfterFrame records the papers
 * she touches and the triggers she uses up.
 */
#include "puzzle.h"

#include <algorithm>

#include "engine/routine/scheduler.h"
#include "engine/system/clock.h"
#include "game/control/camera/camera_direction_trigger.h"
#include "game/control/camera/game_camera.h"
#include "game/control/exits/blend_exit.h"
#include "game/control/exits/exit.h"
#include "game/control/fall_trigger.h"
#include "game/control/player/char_player.h"
#include "game/core/constants.h"
#include "game/core/level/level_manager.h"
#include "game/machines/kinds/limit_machine.h"
#include "game/machines/kinds/offset_machine.h"
#include "game/machines/kinds/pendulum_machine.h"
#include "game/machines/kinds/target_machine.h"
#include "game/machines/kinds/target_machine_button.h"
#include "game/machines/lifts/elevator.h"
#include "game/machines/lifts/elevator_activator.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/machines/machine_switch.h"
#include "game/machines/particles/particles_trigger.h"
#include "game/story/dialogs/paper_dialog_pillar.h"
#include "game/story/dialogs/paper_dialog_trigger.h"
#include "game/story/god/god_shadow_trigger.h"
#include "game/story/god/tree_god_triggers.h"
#include "game/story/props/timed_props.h"
#include "game/story/props/village_statue_bonus.h"
#include "game/story/scenes/story_scene.h"

namespace karn {
namespace {

// In seconds.
constexpr float kQuiet = 0.25f;
// Settle accepts routines that are still running as idle after this long without movement. It must
// stay below kLongestScene, or that limit would throw first.
constexpr float kLongestRoutine = 15;
constexpr float kLongestScene = 120;
constexpr float kBetweenTaps = 0.5f;
constexpr float kCarefulFrame = 1.0f / 30;

constexpr float kQuarterTurnDegrees = 80;
constexpr float kArrived = 0.3f;  // units

template <class... Kinds>
bool HasAny(const Object& object) {
    return (object.Get<Kinds>() || ... || false);
}

template <class Kind>
bool IsPartOf(Ref<Object> object) {
    return object && (object->Get<Kind>() || IsPartOf<Kind>(object->parent()));
}

bool IsGround(const Collider& collider) {
    return collider.object().layer == LayerNamed(Constants::LAYER_GROUND);
}

/// To the half unit, rounding where no tile's face or middle lies.
std::string Coarse(Vec3 point) {
    // Plain rounding would flip at 0.25, where a small error could give one state two names. With
    // the shift, 0.249 and 0.251 both give 1, and the flip moves to about 0.185.
    const auto halves = [](float value) { return RoundToInt(2 * value + 0.13f); };
    return Format("{} {} {},", halves(point.x), halves(point.y), halves(point.z));
}

std::string Step(std::string_view verb, Vec3 point) {
    const auto tidy = [](float value) { return RoundToInt(value * 100) / 100.0; };
    return Format("{} {} {}\n", verb, tidy(point.x), tidy(point.z));
}

}  // namespace

Puzzle::Puzzle(Driver& driver, Rules rules)
    : _driver(driver), _rules(rules), _level(LevelManager::Instance().curLevelData) {
    // The driver keeps this address and reports frames to it, so the puzzle must stay where it is
    // while the driver runs.
    driver.viewer = this;
    Object& top = *LevelManager::Instance().CurLevelTop();
    _machines = top.GetAllBelow<BaseMachine>(true);
    _altars = top.GetAllBelow<BlendExit>(true);
    for (const Ref<FollowObjectMachine>& machine : top.GetAllBelow<FollowObjectMachine>(true)) {
        for (const Ref<Object>& carried : machine->followObjects) {
            _carried.push_back(carried);
            // The box reaches from 4.1 below the carried object's first position to 0.1 above it.
            // At 3.8 wide, it covers a tile of 4 that it is centred on without touching the tiles
            // beside it.
            _machineHomes.push_back({carried->position() - kUp * 2, {1.9f, 2.1f, 1.9f}, {}, false});
        }
    }
    for (const Ref<VillageStatueBonus>& statue : top.GetAllBelow<VillageStatueBonus>(true)) {
        for (const Ref<ParticlesTrigger>& fire : statue->fires)
            _triggers.push_back({fire->object().Get<Collider>()});
    }
    // Runs after the loop over the machines, because Sort looks through _carried to tell moving
    // floors. Her own colliders are left out, or she would block herself.
    for (const Ref<Collider>& collider : top.GetAllBelow<Collider>(true)) {
        if (!IsPartOf<CharPlayer>(collider->object())) Sort(*collider);
    }
    _viewMatters |= StateMachine::Instance().enabledDirections.size() < 4 ||
                    !top.GetAllBelow<PendulumMachine>(true).empty();
}

void Puzzle::Sort(Collider& collider) {
    Object& object = collider.object();
    if (IsGround(collider) || object.layer == LayerNamed(Constants::LAYER_PLAYER_BLOCK)) {
        // A paper's pillar sinks as she comes.
        if (!IsPartOf<PaperDialogPillar>(object)) _solids.emplace_back(collider);
        const Ref<FloorCollider> floor = object.Get<FloorCollider>();
        const auto carries = [&](const Ref<Object>& carried) { return object.IsWithin(*carried); };
        if (floor && (floor->machine || std::any_of(_carried.begin(), _carried.end(), carries)))
            _movingFloors.emplace_back(collider);
        return;
    }

    const Ref<CollectableExit> lock = object.Get<CollectableExit>();
    const Ref<GodShadowTrigger> god = object.Get<GodShadowTrigger>();
    _papersMatter |= object.Get<FallTrigger>() || (lock && lock->collectablesNeeded > 0);
    _viewMatters |= HasAny<CameraDirectionTrigger, GodShadowTrigger>(object);
    if (object.Get<PaperDialogTrigger>()) {
        _papers.emplace_back(collider);
        _triggers.push_back({collider});
    } else if (HasAny<StoryScene, FaceCameraDirectionTrigger, BaseDialogTrigger, TreeGodStartTrigger,
                      TempFatherFloor, TempNextChapterTrigger>(object) ||
               (god && god->triggerOnce)) {
        // Once she has been inside, AfterFrame marks such a trigger spent; from then on it marks
        // no area in Plan and counts as gone in World. A god trigger without triggerOnce falls
        // through to the next branch instead.
        _triggers.push_back({.volume = collider, .once = true});
    } else if (HasAny<BaseExit, BlendExit, FallTrigger, CameraDirectionTrigger, GodShadowTrigger,
                      ElevatorActivator, MachineSwitch, TargetMachineButtonPressCollider>(object)) {
        _triggers.push_back({collider});
    }
}

// ---- The state

Vec3 Puzzle::Feet() {
    return CharPlayer::Instance().object().position();
}

bool Puzzle::Holds(const Collider& volume) const {
    return volume.IsLive() &&
           Overlap(volume.shape(), CharPlayer::Instance().object().Get<Collider>()->shape());
}

void Puzzle::AfterFrame() {
    if (LevelLeft()) return;
    for (Trigger& trigger : _triggers) {
        if (trigger.once && !trigger.spent && trigger.volume) trigger.spent = Holds(*trigger.volume);
    }
    for (size_t i = 0; i < _papers.size(); ++i) {
        // Paper i owns bit i: touching papers 0 and 3 gives 1 + 8 = 9. Play clears _touched for
        // each move, while _found only grows.
        if (_papers[i] && Holds(*_papers[i])) _touched |= Papers{1} << i;
    }
    _found |= _touched;
}

bool Puzzle::LevelLeft() const {
    const LevelManager& levels = LevelManager::Instance();
    return levels.levelLoading || levels.curLevelData != _level ||
           StateMachine::Instance().state != GameState::Playing;
}

bool Puzzle::AtAltar() const {
    return std::any_of(_altars.begin(), _altars.end(), [this](const Ref<BlendExit>& altar) {
        return Holds(*altar->object().Get<Collider>());
    });
}

Papers Puzzle::AltarPrice() const {
    // The bits of all the papers at once: five papers give 32 - 1 = 31. No altar, or a first altar
    // without bonusLevel, gives 0.
    return !_altars.empty() && _altars.front()->bonusLevel ? (Papers{1} << _papers.size()) - 1 : 0;
}

std::vector<std::string> Puzzle::PaperNames() const {
    std::vector<std::string> names;
    for (const Ref<Collider>& paper : _papers)
        names.push_back(paper->object().Get<PaperDialogTrigger>()->imageName);
    return names;
}

FloorPlan Puzzle::Plan(Vec3 feet) const {
    FloorPlan::Survey survey;
    for (const Ref<Collider>& solid : _solids) {
        if (!solid || !solid->IsLive()) continue;
        survey.solids.push_back(solid->shape());
        if (!IsGround(*solid)) continue;
        survey.floors.push_back(solid->shape());
        if (_rules.everyTile ||
            std::find(_movingFloors.begin(), _movingFloors.end(), solid) != _movingFloors.end())
            survey.marks.push_back({solid->shape(), true, HasAny<ElevatorFloorCollider>(solid->object())});
    }
    for (const Ref<BlendExit>& altar : _altars) {
        // The blocker counts as solid whenever its altar is live, whatever its own state, so that
        // no way leads through it.
        if (altar->IsLive()) survey.solids.push_back(altar->exitBlocker->Get<Collider>()->shape());
    }
    for (const Trigger& trigger : _triggers) {
        // A spent trigger leaves no mark, so the areas on its two sides can join.
        if (!trigger.spent && trigger.volume && trigger.volume->IsLive())
            survey.marks.push_back({trigger.volume->shape()});
    }
    for (const Shape& home : _machineHomes) survey.marks.push_back({home});
    return {std::move(survey), feet};
}

std::string Puzzle::World() const {
    const StateMachine& game = StateMachine::Instance();
    const GameCamera& camera = GameCamera::Instance();
    std::string world = Format("{} {} {} {},", camera.cameraEnabled, camera.pwMachineEnabled(),
                               game.elevatorEnabledCamera, _papersMatter ? _found : 0);
    if (_viewMatters) world += EnumName(game.cameraDirection);
    // The set sorts the directions and drops doubles, so the order in which they were enabled
    // makes no difference.
    for (const CameraDirection direction :
         std::set(game.enabledDirections.begin(), game.enabledDirections.end()))
        world += EnumName(direction);

    for (const Ref<BaseMachine>& machine : _machines) {
        world += machine && machine->IsLive() ? '+' : '-';
        if (const auto driven = machine.As<CameraDrivenMachine>()) world += driven->GetEnabled() ? '+' : '-';
        if (const auto offset = machine.As<OffsetMachine>())
            world += Format("{} {}{}", offset->TargetIndex(), Coarse(offset->StepFor(1)),
                            Coarse(offset->StepFor(-1)));
        if (const auto limit = machine.As<LimitMachine>()) world += Format("{},", limit->CurrentId());
        if (const auto button = machine.As<TargetMachine>()) world += button->Moved() ? '+' : '-';
        if (const auto lift = machine.As<Elevator>()) world += Format("{},", lift->CurId());
    }
    for (const Ref<Object>& carried : _carried) world += carried ? Coarse(carried->position()) : "-";
    for (const Ref<Collider>& solid : _solids) {
        if (solid && IsPartOf<BlendExit>(solid->object())) continue;
        world +=
            solid && solid->IsLive() ? Coarse(solid->bounds().min()) + Coarse(solid->bounds().max()) : "-";
    }
    for (const Trigger& trigger : _triggers) {
        const bool armed = !trigger.spent && trigger.volume && trigger.volume->IsLive();
        const Ref<CollectableExit> lock = armed ? trigger.volume->object().Get<CollectableExit>() : nullptr;
        // Minus is spent, dead or missing, the exclamation mark is a lock that lets her pass, and
        // plus is any other armed trigger.
        world += !armed ? '-' : lock && lock->allowPass ? '!' : '+';
    }
    return world;
}

// ---- The moves

std::vector<Move> Puzzle::Moves(const FloorPlan& plan) const {
    std::vector<Move> moves;
    for (Route& route : plan.WaysOut()) moves.push_back({.route = std::move(route)});
    if (!GameCamera::Instance().cameraEnabled) return moves;
    for (const int quarters : {1, -1, 2, -2}) {
        if (std::abs(quarters) == 1 || _rules.halfTurns) moves.push_back({quarters, {}});
    }
    return moves;
}

std::string Puzzle::Script(const Route& route) {
    std::string script;
    for (const Vec3 corner : route) script += Step("approach", corner);
    return script;
}

// Beside a button there is no room for the long strides of a low frame rate.
void Puzzle::HeadFor(Vec3 point) {
    const float usual = _driver.frameSeconds;
    // At 12 frames a second the step shrinks from 0.083 to 0.033 seconds; a usual step that is
    // already shorter stays.
    if (!FloorPlan::IsMidTile(point)) _driver.frameSeconds = std::min(usual, kCarefulFrame);
    _driver.Push(point.x, point.z);
    _driver.frameSeconds = usual;
}

void Puzzle::Stroll(const Route& route) {
    for (const Vec3 corner : route) HeadFor(corner);
}

void Puzzle::Play(const Move& move, std::string& script) {
    _touched = 0;
    const Side side = move.quarterTurns > 0 ? Side::Left : Side::Right;
    const std::string_view way = side == Side::Left ? "left" : "right";
    if (std::abs(move.quarterTurns) == 1) {
        _driver.Turn(side);
        script += Format("turn {}\n", way);
    } else if (move.quarterTurns != 0) {
        // A drag that begins while the last one snaps into place adds to its count.
        for (int drag = 0; drag < std::abs(move.quarterTurns); ++drag) {
            _driver.HoldTurn(side, kQuarterTurnDegrees);
            script += Format("hold turn {} {}\n", way, kQuarterTurnDegrees);
        }
        _driver.Release();
        script += "release\n";
    }
    for (const Vec3 corner : move.route) {
        HeadFor(corner);
        // Measured on the ground plane. Losing control on the way counts as an approach even if
        // she is short of the corner; stopping short with control kept is written as a push. In
        // both cases the rest of the route is given up, as she is no longer where it assumes.
        const bool arrived = Length((corner - Feet()).WithY(0)) < kArrived, taken = !PlayerHasControl();
        script += Step(arrived || taken ? "approach" : "push", corner);
        if (!arrived || taken) break;
    }
    script += Settle();
}

// Boils her position and those of the solids down to one number, which Settle compares from frame
// to frame. The unequal weights keep equal and opposite shifts on two axes from cancelling: +1 in
// x and -1 in y leave -0.7. The z axis is added so that a solid turning in place shows as well.
float Puzzle::Stir() const {
    Vec3 sum = Feet();
    // Floors that are switched off count too: that is how they travel.
    for (const Ref<Collider>& solid : _solids) {
        if (solid) sum += solid->object().position() + solid->object().localToWorld().z;
    }
    return Dot(sum, {1, 1.7f, 2.3f});
}

// Catches what Stir cannot see, such as a camera in motion or a scene that holds control while
// nothing moves.
bool Puzzle::Busy() const {
    const auto moves = [](const Ref<BaseMachine>& machine) {
        const auto driven = machine.As<CameraDrivenMachine>();
        const auto lift = machine.As<Elevator>();
        return (driven && driven->IsLive() && driven->IsMoving()) || (lift && lift->IsMoving());
    };
    const GameCamera& camera = GameCamera::Instance();
    return !PlayerHasControl() || camera.moving || camera.machineMoving() ||
           std::any_of(_machines.begin(), _machines.end(), moves);
}

std::string Puzzle::Settle() {
    constexpr float kLeastStir = 0.002f;
    const double start = Time().realNow;
    double lastStir = start, lastRoutine = start, lastTap = start, lastTaken = start;
    bool taken = false;
    for (float stir = Stir(); !LevelLeft(); _driver.Wait(0)) {
        const double now = Time().realNow;
        if (now > start + kLongestScene)
            throw DriveFailure(PlayerHasControl() ? "the world never comes to rest"
                                                  : "control never comes back");
        if (!PlayerHasControl()) {
            taken = true;
            lastTaken = now;
            // lastTap begins at the start, so the first tap comes after half a second, and later
            // ones keep at least that distance.
            if (now > lastTap + kBetweenTaps) {
                _driver.Tap(ScreenSize() / 2);
                lastTap = now;
                continue;
            }
        }
        const float before = std::exchange(stir, Stir());
        if (std::abs(stir - before) > kLeastStir || Busy()) lastStir = now;

        // A routine may be a scene or a button that has yet to act.
        const size_t routines = Service<Scheduler>().count();
        // _idleRoutines is the count that means nothing is pending. It drops at once when fewer
        // run, and rises to the present count after 15 seconds without movement. With 3 idle, a
        // button's routine makes 4 and holds Settle until it ends; if it does not end, 4 becomes
        // the new idle count. The member outlives the call, so the same scenery need not cost that
        // long wait at each move.
        if (routines < _idleRoutines || now > lastStir + kLongestRoutine) _idleRoutines = routines;
        if (routines > _idleRoutines) lastRoutine = now;
        // Both movement and routines must have been quiet for a quarter of a second, which gives
        // one event time to set off another.
        if (now > std::max(lastStir, lastRoutine) + kQuiet) break;
    }
    if (LevelLeft()) return "";

    // Counted from the last frame without control, or from the start if she kept it. 1.23 seconds
    // give 12 tenths and a wait of 1.2; 0.44 give 4, which is too little to write.
    const int tenths = RoundToInt(static_cast<float>(Time().realNow - lastTaken) * 10);
    // Played in another order, the script may meet a paper that this run has already taken.
    return (taken || _touched != 0 ? "tap-until control true\n" : "") +
           (tenths > 4 ? Format("wait {}\n", tenths / 10.0) : "");
}

}  // namespace karn
