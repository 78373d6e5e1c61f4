/*
 * Adds its own pages, animators and two links to the base paged screen. The animators are set to
 * real time once, when the elements are built, and are switched on and off with the screen.
 */
#include "game/ui/screens/tutorial_scroll_screen.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/system/application.h"

namespace karn {

void TutorialScrollScreen::Describe(Fields& fields) {
    BaseScrollScreen::Describe(fields);
    fields("tutorialGroup", tutorialGroup);
    fields("animators", animators);
    fields("websiteUrl", websiteUrl);
    fields("communityUrl", communityUrl);
}

void TutorialScrollScreen::PopulateUIElements() {
    BaseScrollScreen::PopulateUIElements();
    // The pages are adopted once the base class has built its own elements.
    AdoptPages(*tutorialGroup);
    for (const Ref<Animator>& animator : animators) animator->realTime = true;
}

void TutorialScrollScreen::OnEnabled() {
    for (const Ref<Animator>& animator : animators) animator->Switch(true);
}

void TutorialScrollScreen::OnDisabled() {
    for (const Ref<Animator>& animator : animators) {
        // Unlike on enabling, an empty reference is tolerated here.
        if (animator) animator->Switch(false);
    }
}

// Returns true only for the two link messages. Other names give false and are not passed on to the
// base class.
bool TutorialScrollScreen::Receive(const Message& message) {
    if (message.name == "ClickWebsite") {
        ClickWebsite();
    } else if (message.name == "ClickCommunity") {
        ClickCommunity();
    } else {
        return false;
    }
    return true;
}

void TutorialScrollScreen::ClickWebsite() {
    OpenLink(websiteUrl);
}

void TutorialScrollScreen::ClickCommunity() {
    OpenLink(communityUrl);
}

}  // namespace karn
