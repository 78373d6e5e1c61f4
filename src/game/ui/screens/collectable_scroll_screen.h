#pragma once

#include "game/ui/screens/base_scroll_screen.h"

namespace karn {

/// The album: a page for each chapter, on which a picture shows once its paper has been found.
/// A paper is saved under the key "<page name>_<picture name>".
class CollectableScrollScreen : public BaseScrollScreen {
public:
    Ref<Object> chapterGroup;  // holds the pages, in chapter order, until the screen is built

    void Describe(Fields& fields) override;

    /// Hides every picture and shows the first page.
    void DisableAll();
    /// Puts every page at full size.
    void EnsureVisible();

    /// For authoring, before the screen is built.
    Ref<Object> GetScreenEditor(std::string_view chapterName) const;
    Ref<Object> GetScreen(std::string_view chapterName);
    Ref<Object> GetImage(Object& page, std::string_view imageName) const { return page.FindChild(imageName); }

private:
    void GetScreenCount() override;
    void PopulateUIElements() override;
};

}  // namespace karn
