/*
 * Builds the level select from a page template and keeps locks, pictures and glows in step with
 * progress. Building walks the chapters in play order and records each level in `_levelLayouts`,
 * whose index is the flat level id that the glow methods take. All locking goes through the
 * private SetLevelEnabled, which also rewires the button. A press lights the glow and hands the
 * load over with a short delay; paging itself is left to the base class.
 */
#include "game/ui/screens/chapter_scroll_screen.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/system/text.h"
#include "game/control/camera/game_camera.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

// The children of a chapter's page, and of a level's entry.
enum { kIcon, kLevelRow };
// The button must be found by position, because building renames it after its level.
enum { kGlow, kButton, kNumeral };

constexpr float kChoiceDelay = 0.7f;  // seconds in which the chosen level pulses

const std::vector<LevelManager::ChapterObj>& Chapters() {
    return LevelManager::Instance().levelEntries;
}

bool HasUnlockedLevel(const Object& row) {
    for (const Ref<Object>& entry : row.children()) {
        // The row's template is inactive and must not count, whatever state its button is in.
        if (entry->activeByItself() && entry->Child(kButton).Get<Button>()->switchedOn()) return true;
    }
    return false;
}

}  // namespace

void ChapterScrollScreen::Describe(Fields& fields) {
    BaseScrollScreen::Describe(fields);
    fields("chapterTemplate", chapterTemplate);
    fields("levelImageGroup", levelImageGroup);
    fields("chapterIconGroup", chapterIconGroup);
    fields("deleteButton", deleteButton);
    fields("_levelDisabledImage", _levelDisabledImage);
}

// ---- Building

void ChapterScrollScreen::Init() {
    BaseScrollScreen::Init();
    // Init is called again and again, and assigning the list, not adding to it, keeps a single
    // listener.
    deleteButton->listeners = {Action{&UIManager::Instance(), &UIManager::LoadDeleteScreen}};
}

void ChapterScrollScreen::PopulateUIElements() {
    BaseScrollScreen::PopulateUIElements();
    // Must come before the loop: unlocking a level looks up its picture in these groups.
    GroupLevelImages();
    chapterTemplate->SetActive(false);

    const std::string lastReached = ProgressManager::Instance().LastLevelReached();
    const Vec3 uiScale = Vec3::All(GameCamera::Instance().ui_scaler());
    bool reached = true;
    for (int chapter = 0; chapter < _screenCount; ++chapter) {
        Object& row = AddChapterPage(chapter).Child(kLevelRow);
        const std::vector<Ref<LevelData>>& levels = Chapters()[chapter].levels;
        for (int level = 0; level < std::ssize(levels); ++level) {
            // The copy joins the same row behind the template, which stays at index 0.
            Object& entry = Instantiate(row.Child(0), row);
            entry.name = Format("level_{}_{}", chapter, level);
            // The table of numerals limits how many levels a chapter can have, as at() throws
            // beyond its end.
            entry.Child(kNumeral).Get<Text>()->text = Constants::NUM.at(level);
            entry.Child(kGlow).SetLocalScale(uiScale);
            entry.Child(kButton).SetLocalScale(uiScale);
            // Must precede SetLevelEnabled, which skips inactive entries when it decides whether
            // to light the chapter's icon.
            entry.SetActive(true);

            const std::string& name = levels[level]->levelName;
            entry.Child(kButton).name = name;
            _levelLayouts.push_back({entry, name, chapter, level});
            SetLevelEnabled(_levelLayouts.back(), reached || LevelManager::Instance().enableAllLevels);
            // Cleared after the level has been handled, so the last one reached is itself
            // unlocked: with levels A to D and B reached, A and B open while C and D stay locked.
            if (name == lastReached) reached = false;
        }
    }
}

void ChapterScrollScreen::GroupLevelImages() {
    int chapter = -1;
    std::string previous;
    for (const Ref<Object>& picture : levelImageGroup->children()) {
        const std::string group = picture->name.substr(0, picture->name.find('_'));
        // The part before "_" is only compared, never read as a number: "1_1", "1_2", "2_1" give
        // two pictures to chapter 0 and one to chapter 1. A chapter's pictures must therefore be
        // adjacent.
        if (chapter < 0 || group != previous) ++chapter;
        previous = group;
        _levelImages[chapter].push_back(picture->Get<Image>());
    }
}

Object& ChapterScrollScreen::AddChapterPage(int screenId) {
    Object& page = Instantiate(*chapterTemplate, screen);
    page.name = Format("chapter_{}", screenId);
    FitPage(page);

    // The first level's environment stands for the whole chapter, so a chapter needs at least one
    // level.
    const EnvType env = Chapters()[screenId].levels.at(0)->envType;
    const Ref<Object> icon =
        chapterIconGroup->FindChild(StateMachine::EnvTypeStrings[static_cast<size_t>(env)]);
    page.Child(kIcon).Get<Image>()->picture = icon->Get<Image>()->picture;

    Object& row = page.Child(kLevelRow);
    row.Child(0).SetActive(false);
    // Scales the new page's margins, not the template's, so the factor is applied once per page:
    // 40 at a scale of 1.25 becomes 50.
    LayoutGroup::Padding& padding = row.Get<LayoutGroup>()->padding;
    for (float* margin : {&padding.left, &padding.right})
        *margin = static_cast<float>(RoundToInt(*margin * GameCamera::Instance().global_scaler()));

    page.SetActive(true);
    return page;
}

// ---- Locks

int ChapterScrollScreen::ToFlatLevelId(int screenId, int levelId) const {
    const auto isEarlier = [screenId](const LevelLayout& level) { return level.screenId < screenId; };
    // With five levels in chapter 0, level 2 of chapter 1 is 5 + 2 = 7. During building this holds
    // because earlier chapters are already recorded in full.
    return static_cast<int>(std::count_if(_levelLayouts.begin(), _levelLayouts.end(), isEarlier)) + levelId;
}

void ChapterScrollScreen::SetLevelEnabled(const LevelLayout& level, bool state) {
    Button& button = *level.entry->Child(kButton).Get<Button>();
    button.interactable = state;
    button.Switch(state);
    // Cleared in both cases, so a locked button does nothing and unlocking twice doesn't load
    // twice.
    button.listeners.clear();
    if (state) {
        const int flatId = ToFlatLevelId(level.screenId, level.levelId);
        button.listeners = {Action{this, [this, flatId] { SetGlowEnabled(flatId, true, true); }},
                            Action{this, [this, name = level.levelName] { LoadLevel(name); }},
                            Action{&UIManager::Instance(), &UIManager::PlayButtonClickSoundMajor}};
    }

    const Ref<Image> source = state ? _levelImages.at(level.screenId).at(level.levelId) : _levelDisabledImage;
    button.object().Get<Image>()->picture = source->picture;
    level.entry->Child(kNumeral).Get<Text>()->color = state ? _btnTextColorEnabled : _btnTextColorDisabled;

    const Object& row = *level.entry->parent();
    // Worked out anew after each change: the icon stays lit while at least one level of its
    // chapter is unlocked.
    row.parent()->Child(kIcon).Get<Image>()->color =
        HasUnlockedLevel(row) ? _btnBgColorEnabled : _btnBgColorDisabled;
}

void ChapterScrollScreen::SetLevelEnabled(std::string_view levelName, bool state) {
    Init();
    for (const LevelLayout& level : _levelLayouts) {
        if (level.levelName == levelName) return SetLevelEnabled(level, state);
    }
}

void ChapterScrollScreen::DisableAll() {
    Init();
    // Starts at 1 because the first level is unlocked when built and no call here locks it.
    for (int i = 1; i < std::ssize(_levelLayouts); ++i) {
        SetLevelEnabled(_levelLayouts[i], false);
        SetGlowEnabled(i, false, false);
    }
    SetGlowEnabled(0, true, true);
    FocusScreen(0, false);
}

void ChapterScrollScreen::EnableAll() {
    Init();
    for (const LevelLayout& level : _levelLayouts) SetLevelEnabled(level, true);
}

// ---- Choosing

void ChapterScrollScreen::SetGlowEnabled(int flatLevelId, bool state, bool force) {
    Object& glow = _levelLayouts.at(flatLevelId).entry->Child(kGlow);
    // Switching the object off first makes the next line a fresh activation even if the glow was
    // on.
    if (force) glow.SetActive(false);
    glow.SetActive(state);
}

void ChapterScrollScreen::FocusCurrentChapter() {
    Init();
    // Has to run before the base method, which fills in the page id. With a page already chosen,
    // the glows stay as they are.
    if (_curScreenId < 0) {
        const std::string current = LevelManager::Instance().CurLevelName();
        for (int i = 0; i < std::ssize(_levelLayouts); ++i)
            SetGlowEnabled(i, _levelLayouts[i].levelName == current, false);
    }
    BaseScrollScreen::FocusCurrentChapter();
}

void ChapterScrollScreen::LoadLevel(const std::string& levelName) {
    if (LevelLoader::Instance().LevelLoading()) return;
    // The action runs later, so it holds its own copy of the name.
    const Action load{this, [levelName] { UIManager::LoadLevelAndPlay(levelName); }};
    UIManager::Instance().SetLevelLoading(true, "", kChoiceDelay, load);
}

}  // namespace karn
