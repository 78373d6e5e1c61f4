/*
 * Lays pages side by side in one wide row and moves that row so that the chosen page fills the
 * canvas. Init builds the positions, arrows and dots once, and the public entry points that need
 * them call it first. Arrows, dots and swipes all end in FocusScreen, which picks the page and
 * either places the row at once or sets a target that LateTick eases towards. `_curScreenId` is
 * the state they share, with -1 for no page yet.
 */
#include "game/ui/screens/base_scroll_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_area.h"
#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/system/text.h"
#include "game/control/input_control.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/sound/sound_manager.h"
#include "game/core/utils/geometry.h"
#include "game/ui/ui_manager.h"

namespace karn {
namespace {

// Applied once per tick and not scaled by elapsed time: 1000 units shrink to 800, then 640, and
// fall below one after about 31 ticks.
constexpr float kEasePerFrame = 0.2f;  // of the way that is left
constexpr float kOtherDotAlpha = 0.2f;

// Works on the button and its colour and leaves the object active, so it doesn't clash with
// SetContentOnly, which toggles the object itself.
void ShowArrow(Ref<Object> arrow, bool shown) {
    if (!arrow) return;
    Button& button = *arrow->Get<Button>();
    if (button.switchedOn() == shown) return;
    button.Switch(shown);
    button.targetGraphic->color = shown ? kWhite : kClearWhite;
}

}  // namespace

void BaseScrollScreen::Describe(Fields& fields) {
    fields("screen", screen);
    fields("pagePrev", pagePrev);
    fields("pageNext", pageNext);
    fields("pageDotTemplate", pageDotTemplate);
}

// ---- Building

void BaseScrollScreen::GetScreenCount() {
    _screenCount = static_cast<int>(LevelManager::Instance().levelEntries.size());
}

void BaseScrollScreen::Init() {
    // Filled positions mark the screen as built. They are filled before PopulateUIElements runs,
    // so an Init reached from there returns at once instead of building again.
    if (!_screenPositions.empty()) return;
    GetScreenCount();

    const Vec2 page = UIManager::Instance().GetScreenSize();
    _totalLength = page.x * static_cast<float>(_screenCount);
    Row().SetSize({_totalLength, page.y});
    // Three pages 1000 wide give a row of 3000 and positions 1500, 500 and -500: each further page
    // moves the row one page to the left.
    for (int i = 0; i < _screenCount; ++i)
        _screenPositions.push_back(_totalLength / 2 - static_cast<float>(i) * page.x);

    if (pagePrev) pagePrev->Get<Button>()->listeners = {Action{this, &BaseScrollScreen::FocusPrevScreen}};
    if (pageNext) pageNext->Get<Button>()->listeners = {Action{this, &BaseScrollScreen::FocusNextScreen}};
    PopulateUIElements();
}

// Dots are stored in page order, and FocusScreen indexes them by page, so an override must call
// this one too.
void BaseScrollScreen::PopulateUIElements() {
    pageDotTemplate->SetActive(false);
    for (int i = 0; i < _screenCount; ++i) {
        Object& dot = Instantiate(*pageDotTemplate, pageDotTemplate->parent());
        dot.name = Format("screen_dot_{}", i);
        dot.SetActive(true);
        dot.Get<Button>()->listeners = {Action{this, [this, i] { FocusScreen(i, true); }},
                                        Action{&UIManager::Instance(), &UIManager::PlayButtonClickSound}};
        _pageDots.emplace_back(dot);
    }
}

void BaseScrollScreen::FitPage(Object& page) const {
    LayoutElement& element = *page.Get<LayoutElement>();
    // Equal shares that add up to one: with four pages, 0.25 each. The count must be set by now.
    element.flexibleWidth = 1 / static_cast<float>(_screenCount);
    element.Switch(true);
}

void BaseScrollScreen::AdoptPages(Object& group) const {
    for (int i = 0; i < _screenCount; ++i) {
        // Reparenting takes the page out of the group, so the next one is always at index 0 and
        // the order is kept. The group must hold at least `_screenCount` pages.
        Object& page = group.Child(0);
        page.SetParent(screen, Keep::LocalPose);
        FitPage(page);
    }
}

std::vector<Ref<Object>> BaseScrollScreen::GetScreens() {
    Init();
    std::vector<Ref<Object>> pages = screen->children();
    // Drops whatever else stands in the row after the pages.
    pages.resize(_screenCount);
    return pages;
}

// ---- Choosing a page

void BaseScrollScreen::FocusScreen(int screenId, bool blend) {
    if (LevelLoader::Instance().LevelLoading()) return;
    Init();

    const int previous = _curScreenId;
    _curScreenId = std::clamp(screenId, 0, _screenCount - 1);
    if (blend) {
        StartScreenFocusTween(_screenPositions[_curScreenId]);
        // Silent when the row merely settles back on the page it was showing.
        if (screenId != previous) SoundManager::Instance().PlayUISound("menu_swipe");
    } else {
        // Otherwise LateTick would go on pulling the row towards the earlier target.
        _tweening = false;
        MoveRowTo(_screenPositions[_curScreenId]);
    }

    ShowArrow(pageNext, _curScreenId < _screenCount - 1);
    ShowArrow(pagePrev, _curScreenId > 0);
    for (int i = 0; i < _screenCount; ++i)
        _pageDots[i]->Get<Image>()->color = kWhite.WithAlpha(i == _curScreenId ? 1 : kOtherDotAlpha);
}

void BaseScrollScreen::FocusScreen(std::string_view screenName, bool blend) {
    Init();
    // Relies on the pages being the row's first children, in page order. An unknown name changes
    // nothing.
    if (const Ref<Object> page = screen->FindChild(screenName)) FocusScreen(page->siblingIndex(), blend);
}

void BaseScrollScreen::FocusNextScreen() {
    if (_curScreenId + 1 < _screenCount) FocusScreen(_curScreenId + 1, true);
}

void BaseScrollScreen::FocusPrevScreen() {
    if (_curScreenId > 0) FocusScreen(_curScreenId - 1, true);
}

void BaseScrollScreen::FocusCurrentChapter() {
    const LevelManager& levels = LevelManager::Instance();
    const std::string current = levels.CurLevelName();
    // Searches only while no page is chosen and stops after the chapter that holds the level. If
    // none does, the id stays -1 and nothing is focused.
    for (int chapter = 0; _curScreenId < 0 && chapter < std::ssize(levels.levelEntries); ++chapter) {
        for (const Ref<LevelData>& level : levels.levelEntries[chapter].levels) {
            if (level->levelName == current) _curScreenId = chapter;
        }
    }
    if (_curScreenId >= 0) FocusScreen(_curScreenId, false);
}

void BaseScrollScreen::SetContentOnly(bool state) {
    const bool show = !state;
    if (pagePrev) pagePrev->SetActive(show);
    if (pageNext) pageNext->SetActive(show);
    for (const Ref<Object>& dot : _pageDots) dot->SetActive(show);
    SetEnabled(show);
    // The corner's way back leads into the menus, which would open over a game that is not paused.
    if (state) UIManager::Instance().cornerGroup->SetActive(false);
}

// ---- Swiping

bool BaseScrollScreen::IsEnabled() const {
    return object().Get<ScrollArea>()->horizontal;
}

void BaseScrollScreen::SetEnabled(bool state) {
    object().Get<ScrollArea>()->horizontal = state;
}

void BaseScrollScreen::StartScreenTouch() {
    if (!IsEnabled()) return;
    _startTouchPos = InputControl::Instance().touchPoint();
    // Stops a glide in progress, which would fight the finger for the row.
    _tweening = false;
    _touchedTimer.Restart();
}

void BaseScrollScreen::EndScreenTouch() {
    // Stopped before the check, so that the watch doesn't run on if swiping was disabled during
    // the drag.
    _touchedTimer.Stop();
    if (!IsEnabled()) return;
    Init();
    if (static_cast<float>(_touchedTimer.milliseconds()) > Constants::QUICK_SWIP_ELAPSE) {
        SettleOnNearestPage();
    } else {
        FollowQuickSwipe();
    }
}

void BaseScrollScreen::SettleOnNearestPage() {
    const float x = Row().anchoredPosition().x;
    const float halfPage = UIManager::Instance().GetScreenSize().x / 2;
    for (int i = 0; i < _screenCount; ++i) {
        // With positions 1500, 500 and -500, a row at 900 is 600 from the first and 400 from the
        // second, so page 1 wins. Exactly halfway, the earlier page does.
        if (std::abs(x - _screenPositions[i]) <= halfPage) return FocusScreen(i, true);
    }
}

void BaseScrollScreen::FollowQuickSwipe() {
    const float dx = InputControl::Instance().touchPoint().x - _startTouchPos.x;
    // A finger moving right pulls the previous page in, hence -1. A step of 0 still focuses the
    // current page, which brings a slightly dragged row back into place.
    const int step = std::abs(dx) < Constants::TOUCH_TOL ? 0 : dx > 0 ? -1 : 1;
    if (_curScreenId < 0 && step < 0) return;
    FocusScreen(std::clamp(_curScreenId + step, 0, _screenCount - 1), true);
}

void BaseScrollScreen::StartScreenFocusTween(float pos) {
    _tweening = true;
    _targetScreenPos = pos;
}

void BaseScrollScreen::LateTick() {
    if (!_tweening) return;
    const float x = Row().anchoredPosition().x;
    // Within one unit the glide ends and the row lands exactly on the target, which easing alone
    // would only approach.
    _tweening = !Utils::FloatEqual(x, _targetScreenPos, 1);
    MoveRowTo(_tweening ? Lerp(x, _targetScreenPos, kEasePerFrame) : _targetScreenPos);
}

Rect& BaseScrollScreen::Row() const {
    return Rect::Of(*screen);
}

void BaseScrollScreen::MoveRowTo(float x) const {
    Row().SetAnchoredPosition({x, Row().anchoredPosition().y});
}

}  // namespace karn
