/*
 * Enters the story's behaviours in the registry, each under a string that spells its class name.
 * The work is one flat run of calls with no conditions, grouped in the order of the include
 * directories above. Nothing is created here; the caller passes in the registry that receives the
 * entries.
 */
#include "engine/content/registry.h"
#include "game/game.h"
#include "game/story/dialogs/base_dialog_trigger.h"
#include "game/story/dialogs/ghost_dialog_trigger.h"
#include "game/story/dialogs/ghost_dialog_window.h"
#include "game/story/dialogs/ghost_father_trigger.h"
#include "game/story/dialogs/ghost_mask_manager.h"
#include "game/story/dialogs/paper_dialog_pillar.h"
#include "game/story/dialogs/paper_dialog_trigger.h"
#include "game/story/ending/game_camera_anim.h"
#include "game/story/ending/igc_ending.h"
#include "game/story/ending/temp_ending.h"
#include "game/story/ghosts/machine_ghost.h"
#include "game/story/ghosts/power_wall_trigger.h"
#include "game/story/ghosts/powerwall_ghost.h"
#include "game/story/ghosts/statue_ghost.h"
#include "game/story/ghosts/wall_ghost_mesh.h"
#include "game/story/god/god_rig.h"
#include "game/story/god/god_shadow.h"
#include "game/story/god/god_shadow_trigger.h"
#include "game/story/god/god_tree_movement.h"
#include "game/story/god/tree_god_triggers.h"
#include "game/story/props/expression_trigger.h"
#include "game/story/props/eyes_following.h"
#include "game/story/props/father_statue.h"
#include "game/story/props/ghost_world_props.h"
#include "game/story/props/god_glimpses.h"
#include "game/story/props/lab_secrets.h"
#include "game/story/props/timed_props.h"
#include "game/story/props/village_statue_bonus.h"
#include "game/story/props/wall_painting.h"
#include "game/story/scenery/crystal_fracture.h"
#include "game/story/scenery/decorations.h"
#include "game/story/scenery/float_animator.h"
#include "game/story/scenery/ghost_world_backgrounds.h"
#include "game/story/scenery/skeleton_animator.h"
#include "game/story/scenery/thrown_props.h"
#include "game/story/scenery/tree_bg_fx.h"
#include "game/story/scenery/trees.h"
#include "game/story/scenes/igc_crystal_pick_up.h"
#include "game/story/scenes/igc_father_disappear.h"
#include "game/story/scenes/igc_god_shadow_garden.h"
#include "game/story/scenes/igc_god_shadow_lab.h"
#include "game/story/scenes/igc_god_shadow_village.h"
#include "game/story/scenes/igc_god_tree.h"
#include "game/story/scenes/igc_head_statue.h"
#include "game/story/scenes/igc_intro.h"
#include "game/story/scenes/igc_machine_zoom_in.h"
#include "game/story/scenes/igc_portal.h"
#include "game/story/scenes/igc_wake_up.h"
#include "game/story/scenes/story_scene.h"
#include "game/story/story_cleanup.h"

namespace karn {

// A new behaviour needs its header among the includes and a line here. The compiler checks the
// type in the angle brackets but not the string, so a slip in the string still builds. Renaming a
// class likewise leaves its string as it was.
void RegisterStory(Registry& registry) {
    // The dialog behaviours. The base trigger has an entry of its own beside the more specific
    // ones, so it can be asked for by name too.
    registry.Add<BaseDialogTrigger>("BaseDialogTrigger");
    registry.Add<GhostDialogTrigger>("GhostDialogTrigger");
    registry.Add<GhostDialogWindow>("GhostDialogWindow");
    registry.Add<GhostFatherTrigger>("GhostFatherTrigger");
    registry.Add<GhostMaskManager>("GhostMaskManager");
    registry.Add<PaperDialogPillar>("PaperDialogPillar");
    registry.Add<PaperDialogTrigger>("PaperDialogTrigger");

    // The ending. EndingBgMesh has no header of that name above; it comes in through one of the
    // others, so an include may serve several entries.
    registry.Add<GameCameraAnim>("GameCameraAnim");
    registry.Add<IGCEnding>("IGCEnding");
    registry.Add<EndingBgMesh>("EndingBgMesh");
    registry.Add<TempEnding>("TempEnding");

    // The ghosts and their walls. PowerWallTrigger and PowerwallGhost differ in the case of one
    // letter, and each string follows its class in this.
    registry.Add<MachineGhost>("MachineGhost");
    registry.Add<PowerWallTrigger>("PowerWallTrigger");
    registry.Add<PowerwallGhost>("PowerwallGhost");
    registry.Add<StatueGhost>("StatueGhost");
    registry.Add<WallGhostMesh>("WallGhostMesh");

    // The god's parts and triggers. GodShadowTrigger is a different entry from
    // TempGodShadowTrigger in the next group, so the prefix must not be dropped from either string
    // or type.
    registry.Add<GodArm>("GodArm");
    registry.Add<GodShadow>("GodShadow");
    registry.Add<GodStage>("GodStage");
    registry.Add<GodShadowTrigger>("GodShadowTrigger");
    registry.Add<GodTreeMovement>("GodTreeMovement");
    registry.Add<TreeGodStartTrigger>("TreeGodStartTrigger");
    registry.Add<ShadowFollowTrigger>("ShadowFollowTrigger");

    // The props. Many carry the prefix Temp, which is part of the registered name.
    registry.Add<ExpressionTrigger>("ExpressionTrigger");
    registry.Add<TempEyesFollowing>("TempEyesFollowing");
    registry.Add<FatherStatue>("FatherStatue");
    registry.Add<TempGhostBg>("TempGhostBg");
    registry.Add<TempWorldbGhost>("TempWorldbGhost");
    registry.Add<TempWorldbGhostAnimation>("TempWorldbGhostAnimation");
    registry.Add<TempWorldbSecret>("TempWorldbSecret");
    registry.Add<TempGodShadowTrigger>("TempGodShadowTrigger");
    registry.Add<TempGardenGodTrigger>("TempGardenGodTrigger");
    registry.Add<TempGodShadowFx>("TempGodShadowFx");
    registry.Add<TempLabCrystalSecret>("TempLabCrystalSecret");
    registry.Add<TempCrystalDistortion>("TempCrystalDistortion");
    // This class begins with a small letter, as radialExplosion does further down, and the string
    // keeps it.
    registry.Add<tempSkull>("tempSkull");
    // The next four share one header, timed_props.h.
    registry.Add<TempTreeDisabler>("TempTreeDisabler");
    registry.Add<TempAnimationTreeCrystal>("TempAnimationTreeCrystal");
    registry.Add<TempFatherFloor>("TempFatherFloor");
    registry.Add<TempNextChapterTrigger>("TempNextChapterTrigger");
    registry.Add<VillageStatueBonus>("VillageStatueBonus");
    registry.Add<TempWallpaintingTrigger>("TempWallpaintingTrigger");

    // The scenery. Spellings such as WorldbCrystalFrature and ChapterWolrdbBg are those of the
    // classes themselves; correcting one in the string alone would make the two disagree.
    registry.Add<WorldbCrystalFrature>("WorldbCrystalFrature");
    registry.Add<AnimationVillageDecoString>("AnimationVillageDecoString");
    registry.Add<DecoFxBreathe>("DecoFxBreathe");
    registry.Add<AnimatorTrigger>("AnimatorTrigger");
    registry.Add<SimpleRotator>("SimpleRotator");
    // This entry stands for exactly this type. Move and StopMove are virtual, and a class that
    // overrides them would need a line of its own.
    registry.Add<FloatAnimator>("FloatAnimator");
    registry.Add<WorldbBgPanel>("WorldbBgPanel");
    registry.Add<ChapterWolrdbBg>("ChapterWolrdbBg");
    // WorldbBackgroundInfo, which this manager holds by value in a list, has no entry: it is a
    // plain struct with its own Describe, not a Behaviour.
    registry.Add<WorldbBGColorManager>("WorldbBGColorManager");
    registry.Add<SkeletonAnimator>("SkeletonAnimator");
    registry.Add<ForceDirectional>("ForceDirectional");
    registry.Add<radialExplosion>("radialExplosion");
    registry.Add<TreeBgFx>("TreeBgFx");
    registry.Add<TreeBranchAnimation>("TreeBranchAnimation");
    registry.Add<TreeBranchesController>("TreeBranchesController");
    registry.Add<MovingBgTrees>("MovingBgTrees");

    // The played scenes and their triggers. Variants such as IGCGodShadowLabA and
    // IGCGodShadowLabB, or IGCPortalIn and IGCPortalOut, are separate types with an entry each.
    registry.Add<IGCCrystalPickUp>("IGCCrystalPickUp");
    registry.Add<IGCFatherDisappear>("IGCFatherDisappear");
    registry.Add<IGCGodShadowGarden>("IGCGodShadowGarden");
    registry.Add<IGCGodShadowLabA>("IGCGodShadowLabA");
    registry.Add<IGCGodShadowLabB>("IGCGodShadowLabB");
    registry.Add<IGCGodShadowVillage>("IGCGodShadowVillage");
    registry.Add<IGCGodLevelStart>("IGCGodLevelStart");
    registry.Add<IGCGodShadowCrystal>("IGCGodShadowCrystal");
    registry.Add<IGCHeadStatue>("IGCHeadStatue");
    registry.Add<IGCIntro>("IGCIntro");
    registry.Add<IGCMachineZoomIn>("IGCMachineZoomIn");
    registry.Add<IGCPortalIn>("IGCPortalIn");
    registry.Add<IGCPortalOut>("IGCPortalOut");
    registry.Add<IGCWakeUp>("IGCWakeUp");
    registry.Add<IGCBaseTrigger>("IGCBaseTrigger");
    registry.Add<IGCGhostTrigger>("IGCGhostTrigger");
    registry.Add<FaceCameraDirectionTrigger>("FaceCameraDirectionTrigger");

    // Apart from the groups, as its header lies directly in the story directory.
    registry.Add<StoryCleanup>("StoryCleanup");
}

}  // namespace karn
