#pragma once

#include "engine/scene/behaviour.h"

namespace karn {

class CanvasGroup;
class Rect;
class Text;

/// The credits: a list that scrolls at a steady speed, in real time. It is invisible for the first frame of
/// each showing, while its entries take their sizes.
class CreditScreen : public Behaviour {
public:
    // In screen heights.
    static constexpr float CreditLineHeight = 0.1f;
    static constexpr float SpacingHeight = 0.2f;

    Ref<Rect> target;       // the list; each child carries a `UiCreditItem`
    Ref<Text> personTitle;  // its font size sets all the others
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> creditsLable;
    float durationPerUnit = 5;  // seconds for each screen height of the list

    /// Set by the ending, whose credits go on after a pause; cleared by each level load.
    bool endingCreditStarted = false;

    void Describe(Fields& fields) override;

    /// Scrolls from the start; only the menu's showing has a heading.
    void Play(bool fromMenu);
    void SavePosition();
    void PlayFromSaved();
    /// Hides and rewinds.
    void Reset();

    /// Seconds of a whole scroll.
    float duration() const { return GetAnchorDifference() * durationPerUnit; }
    /// The list's length in screen heights.
    float GetAnchorDifference() const;
    void SetCreditsLable(bool state);

private:
    void OnEnabled() override;

    Routine SetupRoutine();
    void ScrollFrom(float y);

    float _savedPosY = 0;
};

/// One entry of the credits: a title, and the names that go with it.
class UiCreditItem : public Behaviour {
public:
    int titleRowCount = 1;
    int personRowCount = 1;
    Ref<Object> title;
    Ref<Object> person;
    Ref<Object> personParent;  // a group of names, laid out in place of `person`

    void Describe(Fields& fields) override;

    int TotalRowCount() const { return titleRowCount + personRowCount; }
    /// Sizes its fonts from the reference text.
    void Setup(const Text& target);

private:
    void OnEnabled() override;
};

}  // namespace karn
