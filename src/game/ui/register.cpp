/*
 * Ties the UI's behaviour classes to string names in the registry that the caller passes in. It is
 * one flat list of calls, grouped by screens, hints, title, overlays and debugging, and keeps no
 * state of its own.
 */
#include "engine/content/registry.h"
#include "game/game.h"
#include "game/ui/debug/app_info.h"
#include "game/ui/debug/debug_display.h"
#include "game/ui/debug/demo_scenes.h"
#include "game/ui/hints/mouse_only.h"
#include "game/ui/hints/tutorial_anim.h"
#include "game/ui/hints/tutorial_manager.h"
#include "game/ui/hints/tutorial_page_kinds.h"
#include "game/ui/hints/tutorial_trigger.h"
#include "game/ui/overlays/god_ui_fx.h"
#include "game/ui/overlays/loading_animation.h"
#include "game/ui/overlays/ui_chapter_title.h"
#include "game/ui/screens/chapter_scroll_screen.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/screens/credit_screen.h"
#include "game/ui/screens/level_outline_pulse.h"
#include "game/ui/screens/screen_scroll_rect.h"
#include "game/ui/screens/tutorial_scroll_screen.h"
#include "game/ui/title/button_particle_system.h"
#include "game/ui/title/screen_sized.h"
#include "game/ui/title/twinkles.h"
#include "game/ui/title/ui_ray_anim.h"
#include "game/ui/title/ui_title_controller.h"
#include "game/ui/ui_manager.h"

namespace karn {

// Each string repeats its class's name, but nothing here checks that the two agree: after a class
// is renamed, the code still compiles with the old string. Change a string only together with
// whatever refers to it.
void RegisterUi(Registry& registry) {
    registry.Add<UIManager>("UIManager");

    // The shared BaseScrollScreen has no entry, as only its concrete screens are registered.
    // ScreenScrollRect needs its own, being a separate behaviour on the same object as a screen.
    registry.Add<ScreenScrollRect>("ScreenScrollRect");
    registry.Add<ChapterScrollScreen>("ChapterScrollScreen");
    registry.Add<LevelOutlinePulse>("LevelOutlinePulse");
    registry.Add<CollectableScrollScreen>("CollectableScrollScreen");
    registry.Add<TutorialScrollScreen>("TutorialScrollScreen");
    registry.Add<CreditScreen>("CreditScreen");
    registry.Add<UiCreditItem>("UiCreditItem");

    registry.Add<TutorialManager>("TutorialManager");
    registry.Add<TutorialTrigger>("TutorialTrigger");
    registry.Add<TutorialAnimPage>("TutorialAnimPage");
    registry.Add<TutorialCustomPage>("TutorialCustomPage");
    registry.Add<TutorialTweenPage>("TutorialTweenPage");
    registry.Add<TutorialAnim>("TutorialAnim");
    registry.Add<MouseOnly>("MouseOnly");

    registry.Add<UiTitleController>("UiTitleController");
    registry.Add<UiSettings>("UiSettings");
    registry.Add<UiRayAnim>("UiRayAnim");
    registry.Add<UiDecoCrystalAnim>("UiDecoCrystalAnim");
    registry.Add<BlinkImage>("BlinkImage");
    registry.Add<ButtonParticleSystem>("ButtonParticleSystem");
    registry.Add<ScreenSized>("ScreenSized");

    // Helper structs such as EyeBallMoveInfo and TitleSprite are not behaviours and need no entry:
    // their owners list them as fields in Describe.
    registry.Add<LoadingAnimation>("LoadingAnimation");
    registry.Add<UIChapterTitle>("UIChapterTitle");
    registry.Add<UIChapterTitleRays>("UIChapterTitleRays");
    registry.Add<GodUiFx>("GodUiFx");

    // No condition surrounds these, so they are registered in every build that calls this
    // function.
    registry.Add<DebugDisplay>("DebugDisplay");
    registry.Add<GameVersion>("GameVersion");
    registry.Add<FrameRate>("FrameRate");
    registry.Add<TargetFrameRate>("TargetFrameRate");
    registry.Add<TempUiController>("TempUiController");
    registry.Add<ToNext>("ToNext");
}

}  // namespace karn
