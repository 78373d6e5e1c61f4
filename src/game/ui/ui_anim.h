// How menu elements arrive, leave and answer a press, all in real time. An element is an object on the
// "uiAnim" layer. The one tagged "uiTitle" is never popped to the size it already has, and the corner buttons
// ("Pause...", "Resume...") move only their picture.
#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace karn::UIAnim {

using Elements = std::vector<Ref<Object>>;

/// The outermost active elements of a subtree, depth first.
Elements GetEnabledElements(Object& xform, bool skipTitle);

/// Each element starts a little late, at random.
void ElementsEnter(const Elements& elements, float dur, float delay);
void ElementsExit(const Elements& elements, float dur, float delay);
/// Puts them at full size at once.
void ForceElementsEnter(const Elements& elements);

void ScaleEnter(Object& target, float dur, Ease ease, float delay);
void ScaleExit(Object& target, float dur, Ease ease, float delay, Action OnComplete = {});
void RotateEnter(Object& target, float dur, float delay, Action OnComplete = {});
void RotateExit(Object& target, float dur, Action OnComplete = {});
void ClickAnim(Object& element);

/// Turns `pivot` steadily in the screen's plane, until its tweens are killed.
Tween SpinForever(Object& pivot);

}  // namespace karn::UIAnim
