/*
 * Plays an expression on the girl when she enters the volume. The settings live in a shared base,
 * so the trigger and its level data describe the same three fields through one method.
 */
#include "game/story/props/expression_trigger.h"

#include "engine/content/fields.h"
#include "game/story/stagecraft.h"

namespace karn {

void ExpressionSettings::Describe(Fields& fields) {
    fields("expression", expression);
    fields("useOnce", useOnce);
    fields("stopPlayer", stopPlayer);
}

void ExpressionTrigger::Describe(Fields& fields) {
    ExpressionSettings::Describe(fields);
}

void ExpressionTrigger::OnVolumeEntered(Collider& col) {
    if (_used || !IsPlayer(col)) return;
    if (expression == PlayerExpression::Speak) {
        TheGirl().CallDadAnim(stopPlayer);
    } else {
        TheGirl().PlayExpression(expression, {.stopPlayer = stopPlayer});
    }
    // Stays false unless useOnce is set, so by default each entry plays the expression again.
    _used = useOnce;
}

void ExpressionTriggerData::DescribeSettings(Fields& fields) {
    ExpressionSettings::Describe(fields);
}

}  // namespace karn
