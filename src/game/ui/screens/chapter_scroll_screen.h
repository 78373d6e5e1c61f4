#pragma once

#include <map>
#include <string>

#include "game/ui/screens/base_scroll_screen.h"

namespace karn {

class Button;
class Image;

/// The level select: a page for each chapter, with a button for each of its levels. Those up to the last
/// level reached are unlocked when it is built; after that, each load unlocks its own.
class ChapterScrollScreen : public BaseScrollScreen {
public:
    /// Children: the chapter's icon, and a row whose first child is the template of a level.
    /// That one's children: a glow, the button, the numeral.
    Ref<Object> chapterTemplate;
    Ref<Object> levelImageGroup;   // pictures in play order, named "<chapter>_<level>"
    Ref<Object> chapterIconGroup;  // icons named after their environments
    Ref<Button> deleteButton;
    Ref<Image> _levelDisabledImage;

    void Describe(Fields& fields) override;

    void SetLevelEnabled(std::string_view levelName, bool state);
    /// Locks all but the first level, and shows it.
    void DisableAll();
    void EnableAll();
    void FocusCurrentChapter() override;

    void LoadLevel(const std::string& levelName);
    /// `force` restarts a glow that is already on.
    void SetGlowEnabled(int flatLevelId, bool state, bool force);
    /// A level's place in the whole game.
    int ToFlatLevelId(int screenId, int levelId) const;

private:
    struct LevelLayout {
        Ref<Object> entry;  // its button bears the level's name
        std::string levelName;
        int screenId = 0;
        int levelId = 0;
    };

    void Init() override;
    void PopulateUIElements() override;

    void GroupLevelImages();
    Object& AddChapterPage(int screenId);
    void SetLevelEnabled(const LevelLayout& level, bool state);

    std::vector<LevelLayout> _levelLayouts;               // in play order
    std::map<int, std::vector<Ref<Image>>> _levelImages;  // by chapter
};

}  // namespace karn
