/*
 * Binds the behaviours of this subsystem to text names in the registry that it is handed. Each
 * call pairs a type with a string, and the compiler does not compare the two, so renaming a class
 * leaves its string unchanged and a mistyped string still builds. The entries use nothing from one
 * another; the groups are machines, platforms, lifts, effects and triggers. A new behaviour needs
 * its header above as well as a line in its group.
 */
#include "engine/content/registry.h"
#include "game/game.h"
#include "game/machines/fx/floor_fx.h"
#include "game/machines/fx/item_walk_hint_fx.h"
#include "game/machines/fx/machine_fx.h"
#include "game/machines/fx/machine_particle_fx.h"
#include "game/machines/fx/platform_fx.h"
#include "game/machines/fx/platform_rotate_fx.h"
#include "game/machines/fx/temp_limit_machine_fx.h"
#include "game/machines/fx/temp_screw_fx.h"
#include "game/machines/fx/temp_translate_platform_fx.h"
#include "game/machines/kinds/limit_machine.h"
#include "game/machines/kinds/pendulum_machine.h"
#include "game/machines/kinds/rotate_machine.h"
#include "game/machines/kinds/scale_machine.h"
#include "game/machines/kinds/target_machine.h"
#include "game/machines/kinds/target_machine_button.h"
#include "game/machines/kinds/translate_machine.h"
#include "game/machines/kinds/vis_machine.h"
#include "game/machines/lifts/elevator.h"
#include "game/machines/lifts/elevator_activator.h"
#include "game/machines/lifts/elevator_floor_collider.h"
#include "game/machines/lifts/elevator_fx.h"
#include "game/machines/lifts/elevator_mine_top_fx.h"
#include "game/machines/lifts/temp_elevator.h"
#include "game/machines/lifts/tree_elevator.h"
#include "game/machines/machine_switch.h"
#include "game/machines/move_blocker.h"
#include "game/machines/particles/fx_particle_trigger.h"
#include "game/machines/particles/fx_trigger.h"
#include "game/machines/particles/particles_trigger.h"
#include "game/machines/platforms/limit_platform.h"
#include "game/machines/platforms/platform_splitter.h"
#include "game/machines/platforms/rotate_platform.h"
#include "game/machines/platforms/translate_platform.h"

namespace karn {

void RegisterMachines(Registry& registry) {
    // This type and OffsetMachine have no include of their own above; their definitions arrive
    // through the other machine headers, so trimming those includes can break these two lines.
    registry.Add<CameraDrivenMachine>("CameraDrivenMachine");
    registry.Add<OffsetMachine>("OffsetMachine");
    registry.Add<TranslateMachine>("TranslateMachine");
    registry.Add<ScaleMachine>("ScaleMachine");
    registry.Add<ScaleMachineFloorCollider>("ScaleMachineFloorCollider");
    registry.Add<RotateMachine>("RotateMachine");
    registry.Add<PendulumMachine>("PendulumMachine");
    registry.Add<LimitMachine>("LimitMachine");
    registry.Add<VisMachine>("VisMachine");
    registry.Add<TargetMachine>("TargetMachine");
    registry.Add<TargetMachineButtonPressCollider>("TargetMachineButtonPressCollider");
    registry.Add<TargetMachineButtonReleaseCollider>("TargetMachineButtonReleaseCollider");
    registry.Add<TargetMachineParticleEffect>("TargetMachineParticleEffect");
    registry.Add<MoveBlocker>("MoveBlocker");
    registry.Add<MachineSwitch>("MachineSwitch");

    // The base class is registered beside its subclasses, so it can serve by itself as a plain
    // platform: its hooks have working bodies, and it runs without a PlatformFX on its object.
    registry.Add<BasePlatform>("BasePlatform");
    registry.Add<TranslatePlatform>("TranslatePlatform");
    registry.Add<RotatePlatform>("RotatePlatform");
    registry.Add<LimitPlatform>("LimitPlatform");
    // Stands among the platforms but is not one: it derives from BaseBehavior, so a machine cannot
    // drive it through the platform hooks. It acts on messages instead.
    registry.Add<PlatformSplitter>("PlatformSplitter");

    registry.Add<Elevator>("Elevator");
    registry.Add<ElevatorActivator>("ElevatorActivator");
    registry.Add<ElevatorFloorCollider>("ElevatorFloorCollider");
    registry.Add<ElevatorFx>("ElevatorFx");
    registry.Add<ElevatorLevelFx>("ElevatorLevelFx");
    registry.Add<ElevatorPuzzleFx>("ElevatorPuzzleFx");
    registry.Add<ElevatorOneTimeFx>("ElevatorOneTimeFx");
    registry.Add<ElevatorMineTopFx>("ElevatorMineTopFx");
    // The small first letter is part of both the type and the string, unlike the neighbouring
    // names.
    registry.Add<tempElevatorLift>("tempElevatorLift");
    registry.Add<TempElevator>("TempElevator");
    registry.Add<TempButtonLevelActivator>("TempButtonLevelActivator");
    registry.Add<TreeElevator>("TreeElevator");
    registry.Add<TreeElevatorFloorCollider>("TreeElevatorFloorCollider");

    registry.Add<MachineFX>("MachineFX");
    registry.Add<MachinePendulumFx>("MachinePendulumFx");
    registry.Add<MachineParticleFx>("MachineParticleFx");
    registry.Add<TempScrewFx>("TempScrewFx");
    registry.Add<TempLimitMachineFx>("TempLimitMachineFx");
    // BasePlatform looks this up on its own object when it is created, and checks the result
    // before each use.
    registry.Add<PlatformFX>("PlatformFX");
    // LimitPlatform fetches this from its own object and uses it without a check whenever it
    // expands or contracts, so the two have to be placed on the same object.
    registry.Add<PlatformLimitFx>("PlatformLimitFx");
    registry.Add<TempTranslatePlatformFx>("TempTranslatePlatformFx");
    registry.Add<PlatformRotateFx>("PlatformRotateFx");
    registry.Add<FxBlockerSensor>("FxBlockerSensor");
    registry.Add<FloorFx>("FloorFx");
    registry.Add<FloorDecoFx>("FloorDecoFx");
    registry.Add<ItemWalkHintFx>("ItemWalkHintFx");

    registry.Add<ParticlesTrigger>("ParticlesTrigger");
    registry.Add<FxParticleTrigger>("FxParticleTrigger");
    registry.Add<FxTrigger>("FxTrigger");
}

}  // namespace karn
