#pragma once

#include <string>

#include "engine/animation/animation_clip.h"
#include "engine/content/value.h"
#include "engine/scene/object.h"

namespace karn {

/// What one track's name leads to below one animator, and the value it had when it was found.
class AnimationChannel {
public:
    using Numbers = AnimationClip::Numbers;

    /// Logs an error, and then drives nothing, when the name leads nowhere.
    AnimationChannel(Object& top, std::string_view name);

    /// What `track` makes of it at a time; its rest value when there is no track.
    Numbers Sample(const AnimationClip::Track* track, float seconds) const;
    Numbers Blend(const Numbers& from, Numbers to, float t) const;

    const Numbers& shown() const { return _shown; }
    /// Writes only a change, so the game is free to move whatever the animator holds still.
    void Show(const Numbers& value);

private:
    enum class Kind { Nothing, Position, Rotation, Scale, Active, Switch, Field, MaterialNumber };

    Kind Bind(std::string_view what);
    Kind BindComponent(std::string_view kindName);
    void WriteField(const Numbers& value);

    Kind _kind = Kind::Nothing;
    Ref<Object> _object;
    Numbers _rest{};
    Numbers _shown{};
    Ref<Component> _component;
    std::string _property;
    Value _field;  // as captured, to be filled in and read back
};

}  // namespace karn
