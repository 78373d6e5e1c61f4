/*
 * Passes a hint request to the manager when the player enters or leaves a volume. Entering and
 * leaving each have their own request and their own used flag, so spending one leaves the other
 * open.
 */
#include "game/ui/hints/tutorial_trigger.h"

#include "engine/content/fields.h"
#include "game/control/player/player_contact.h"
#include "game/ui/hints/tutorial_manager.h"

namespace karn {
namespace {

// One template serves the trigger and its level data, so both must keep members with these four
// names.
void DescribeHints(Fields& fields, auto& holder) {
    fields("enterTtutorial", holder.enterTtutorial);
    fields("exitTtutorial", holder.exitTtutorial);
    fields("alignXform", holder.alignXform);
    fields("useOnce", holder.useOnce);
}

}  // namespace

void TutorialTrigger::Describe(Fields& fields) {
    DescribeHints(fields, *this);
}

void TutorialTriggerData::DescribeSettings(Fields& fields) {
    DescribeHints(fields, *this);
}

void TutorialTrigger::Request(Collider& col, const TutorialData& tutorial, bool& used) {
    if (useOnce && used) return;
    // Other colliders and empty requests return before the flag is set, so they do not use up a
    // trigger that works once.
    if (!IsPlayer(col) || tutorial.type == TutorialStartType::None) return;
    TutorialManager::Instance().PlayTutorial(tutorial, alignXform ? &object() : nullptr);
    // The request itself counts as the use, even if no page opens because the gesture is already
    // known.
    used = true;
}

}  // namespace karn
