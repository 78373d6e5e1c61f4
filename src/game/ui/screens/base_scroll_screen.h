#pragma once

#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"
#include "engine/system/clock.h"

namespace karn {

class Rect;

/// A row of pages, each one canvas wide, that the player swipes through or steps with arrows and dots.
/// It is built once, when it starts or is first needed. Its object also carries a `ScreenScrollRect`.
class BaseScrollScreen : public Behaviour {
public:
    Ref<Object> screen;    // the row; its children are the pages
    Ref<Object> pagePrev;  // both arrows are optional
    Ref<Object> pageNext;
    Ref<Object> pageDotTemplate;

    void Describe(Fields& fields) override;

    /// Whether a finger may move the row.
    bool IsEnabled() const;
    void SetEnabled(bool state);
    /// Shows a page by itself: no arrows, dots, corner button or swiping.
    void SetContentOnly(bool state);

    std::vector<Ref<Object>> GetScreens();
    /// -1 is none: the next opening then looks for the current chapter.
    int currentScreenId() const { return _curScreenId; }
    void SetCurrentScreenId(int i) { _curScreenId = i; }

    /// Ignored while a level is loading.
    void FocusScreen(int screenId, bool blend);
    void FocusScreen(std::string_view screenName, bool blend);
    void FocusNextScreen();
    void FocusPrevScreen();
    /// Shows the current page or, while there is none, the current level's chapter.
    virtual void FocusCurrentChapter();

    /// From the scroll area, around each drag.
    void StartScreenTouch();
    void EndScreenTouch();
    void StartScreenFocusTween(float pos);

protected:
    /// Sets `_screenCount`; by default there is a page for each chapter.
    virtual void GetScreenCount();
    virtual void Init();
    /// Makes the dots; overrides add the pages.
    virtual void PopulateUIElements();

    /// Gives a page of the row its share of the width.
    void FitPage(Object& page) const;
    /// Moves the pages that were authored under `group` into the row.
    void AdoptPages(Object& group) const;

    static constexpr Color _btnBgColorEnabled = kWhite;
    static constexpr Color _btnBgColorDisabled{0.4f, 0.4f, 0.4f, 0.8f};
    static constexpr Color _btnTextColorEnabled{0.95f, 0.95f, 0.95f, 1};
    static constexpr Color _btnTextColorDisabled{0.5f, 0.5f, 0.5f, 0.5f};

    int _screenCount = 0;
    int _curScreenId = -1;

private:
    void OnStarted() override { Init(); }
    void LateTick() override;

    Rect& Row() const;
    void MoveRowTo(float x) const;
    void SettleOnNearestPage();
    void FollowQuickSwipe();

    std::vector<Ref<Object>> _pageDots;
    float _totalLength = 0;
    std::vector<float> _screenPositions;  // where the row stands to show each page; empty until built
    bool _tweening = false;
    float _targetScreenPos = 0;
    Vec2 _startTouchPos;
    Stopwatch _touchedTimer;
};

}  // namespace karn
