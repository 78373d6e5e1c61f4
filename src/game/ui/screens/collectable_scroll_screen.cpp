/*
 * Fills the album by moving authored pages into the scrolling row and showing the pictures that
 * progress has on record. The base class does the paging and decides when to build; afterwards the
 * pages live under `screen`, no longer under `chapterGroup`.
 */
#include "game/ui/screens/collectable_scroll_screen.h"

#include "engine/content/fields.h"
#include "game/core/progress/progress_manager.h"

namespace karn {
namespace {

constexpr std::string_view kBackground = "bg";

}  // namespace

void CollectableScrollScreen::Describe(Fields& fields) {
    BaseScrollScreen::Describe(fields);
    fields("chapterGroup", chapterGroup);
}

void CollectableScrollScreen::GetScreenCount() {
    // Read before the pages are moved, since adopting them empties the group.
    _screenCount = chapterGroup->childCount();
}

void CollectableScrollScreen::PopulateUIElements() {
    BaseScrollScreen::PopulateUIElements();
    AdoptPages(*chapterGroup);

    const ProgressManager& progress = ProgressManager::Instance();
    for (const Ref<Object>& page : screen->children()) {
        for (const Ref<Object>& picture : page->children()) {
            // The names form the save key: picture "3" on page "forest" asks for "forest_3", so
            // renaming either loses the match.
            picture->SetActive(picture->name == kBackground ||
                               progress.HasBonusCollectable(page->name + "_" + picture->name));
        }
    }
}

void CollectableScrollScreen::DisableAll() {
    for (const Ref<Object>& page : GetScreens()) {
        // Changes only what is shown; the saved progress is not touched.
        for (const Ref<Object>& picture : page->children()) picture->SetActive(picture->name == kBackground);
    }
    FocusScreen(0, false);
}

void CollectableScrollScreen::EnsureVisible() {
    for (const Ref<Object>& page : GetScreens()) page->SetLocalScale(kOne);
}

Ref<Object> CollectableScrollScreen::GetScreenEditor(std::string_view chapterName) const {
    return chapterGroup->FindChild(chapterName);
}

Ref<Object> CollectableScrollScreen::GetScreen(std::string_view chapterName) {
    // Until the build, the row doesn't hold the pages yet.
    Init();
    return screen->FindChild(chapterName);
}

}  // namespace karn
