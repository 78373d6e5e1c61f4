#pragma once

#include "game/control/player/char_player.h"
#include "game/core/level/object_data.h"

namespace karn {

/// What a level says about an expression trigger.
struct ExpressionSettings {
    CharPlayer::PlayerExpression expression = CharPlayer::PlayerExpression::Scared;
    bool useOnce = false;
    bool stopPlayer = false;

    void Describe(Fields& fields);
};

/// Makes the girl look scared or surprised, or call for her father, when she walks in.
class ExpressionTrigger : public Behaviour, public ExpressionSettings {
public:
    void Describe(Fields& fields) override;

private:
    void OnVolumeEntered(Collider& col) override;

    bool _used = false;
};

class ExpressionTriggerData : public ObjectData, public ExpressionSettings {
public:
    using ObjectData::Describe;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<ExpressionTrigger>(go, "ExpressionTrigger");
    }
};

}  // namespace karn
