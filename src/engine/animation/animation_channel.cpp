/*
 * Ties one named property of an object to the tracks that animate it. The constructor resolves the
 * name and remembers the value found as the rest. From then on Sample gives the value for a
 * moment, Blend mixes two of them, and Show writes the result to the object, its component or its
 * material. All values travel as the same small set of numbers, which the kind of the channel
 * tells how to read.
 */
#include "engine/animation/animation_channel.h"

#include "engine/content/fields.h"
#include "engine/content/object_search.h"
#include "engine/content/registry.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

namespace karn {
namespace {

using Numbers = AnimationChannel::Numbers;

Numbers Pack(Vec3 v) {
    return {v.x, v.y, v.z};
}
Numbers Pack(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Numbers Pack(bool on) {
    return {on ? 1.0f : 0.0f};
}
Vec3 AsVector(const Numbers& n) {
    return {n[0], n[1], n[2]};
}
Quat AsRotation(const Numbers& n) {
    return {n[0], n[1], n[2], n[3]};
}
bool AsBool(const Numbers& n) {
    return n[0] > 0.5f;
}

}  // namespace

AnimationChannel::AnimationChannel(Object& top, std::string_view name) {
    const size_t dot = name.find('.');
    // ".position" means the top object itself, while "Arm.position" looks for "Arm" below it.
    _object = dot == 0 ? &top : FindBelow(top, name.substr(0, dot));
    if (_object) _kind = Bind(name.substr(dot + 1));
    if (_kind == Kind::Nothing) LogError("{}: there is no \"{}\" to animate", top.name, name);
    // The object already shows its rest, so showing that first writes nothing.
    _shown = _rest;
}

AnimationChannel::Kind AnimationChannel::Bind(std::string_view what) {
    const auto found = [this](Kind kind, Numbers rest) {
        _rest = rest;
        return kind;
    };
    // The rest is whatever the object has at this moment, so bind before anything has moved it.
    if (what == "position") return found(Kind::Position, Pack(_object->localPosition()));
    if (what == "rotation") return found(Kind::Rotation, Pack(_object->localRotation()));
    if (what == "scale") return found(Kind::Scale, Pack(_object->localScale()));
    if (what == "active") return found(Kind::Active, Pack(_object->activeByItself()));

    const size_t dot = what.find('.');
    if (dot == std::string_view::npos) return Kind::Nothing;
    _property = what.substr(dot + 1);
    // "material._Fade" goes on to the renderer's material, while "Light.intensity" goes to the
    // component of kind "Light".
    if (!what.starts_with("material.")) return BindComponent(what.substr(0, dot));

    const Ref<Renderer> renderer = _object->Get<Renderer>();
    if (!renderer || !renderer->material().Has(_property)) return Kind::Nothing;
    _component = renderer;
    return found(Kind::MaterialNumber, {renderer->material().GetFloat(_property)});
}

AnimationChannel::Kind AnimationChannel::BindComponent(std::string_view kindName) {
    for (const auto& component : _object->components()) {
        // Of several components of the same kind the first one is taken.
        if (!_component && Service<Registry>().KindOf(*component).name == kindName) _component = *component;
    }
    if (!_component) return Kind::Nothing;
    // Tested before the fields, so "enabled" stands for the component's switch whatever fields it
    // describes.
    if (_property == "enabled") {
        _rest = Pack(_component->switchedOn());
        return Kind::Switch;
    }

    const Value all = Fields::Capture([this](Fields& fields) { _component->Describe(fields); });
    const Value* field = all.Find(_property);
    // A list longer than `_rest` could not be carried in a channel's numbers.
    if (!field || field->items.size() > _rest.size()) return Kind::Nothing;
    if (field->kind != Value::kBool && field->kind != Value::kNumber && field->kind != Value::kList)
        return Kind::Nothing;
    // Kept as a pattern, so that WriteField hands back the same kind of value with as many items.
    _field = *field;
    _rest[0] = static_cast<float>(field->number);
    for (size_t i = 0; i < field->items.size(); ++i) _rest[i] = static_cast<float>(field->items[i].number);
    return Kind::Field;
}

Numbers AnimationChannel::Sample(const AnimationClip::Track* track, float seconds) const {
    // A clip without this track gives the rest, so blending into it brings the property back.
    if (!track) return _rest;
    const Numbers keyed = track->At(seconds);
    switch (_kind) {
        // Position, rotation and scale are keyed relative to the rest: a rest of (1, 2, 0) and a
        // key of (0, 0.5, 0) give (1, 2.5, 0). Rotation keys are three Euler angles, though the
        // result is a quaternion. Other kinds take the key as it is.
        case Kind::Position: return Pack(AsVector(_rest) + AsVector(keyed));
        case Kind::Rotation: return Pack(AsRotation(_rest) * Quat::Euler(AsVector(keyed)));
        case Kind::Scale: return Pack(AsVector(_rest) * AsVector(keyed));
        default: return keyed;
    }
}

Numbers AnimationChannel::Blend(const Numbers& from, Numbers to, float t) const {
    // Equal values pass through exactly, so that rounding cannot make Show write them again.
    if (from == to) return to;
    if (_kind == Kind::Rotation) return Pack(Slerp(AsRotation(from), AsRotation(to), t));
    // Switches are mixed as numbers too: from off to on, t = 0.4 still reads as off and t = 0.6 as
    // on.
    for (size_t i = 0; i < to.size(); ++i) to[i] = Lerp(from[i], to[i], t);
    return to;
}

void AnimationChannel::Show(const Numbers& value) {
    // Compares with the last value shown, not with the object. A change made elsewhere therefore
    // stands until the channel's own value changes.
    if (value == _shown || !_object) return;
    _shown = value;
    switch (_kind) {
        case Kind::Nothing: break;
        case Kind::Position: _object->SetLocalPosition(AsVector(value)); break;
        case Kind::Rotation: _object->SetLocalRotation(AsRotation(value)); break;
        case Kind::Scale: _object->SetLocalScale(AsVector(value)); break;
        case Kind::Active: _object->SetActive(AsBool(value)); break;
        case Kind::Switch:
            // The component was there at binding but may be gone by now.
            if (_component) _component->Switch(AsBool(value));
            break;
        case Kind::Field:
            if (_component) WriteField(value);
            break;
        case Kind::MaterialNumber:
            if (_component) _component.As<Renderer>()->material().SetFloat(_property, value[0]);
            break;
    }
}

void AnimationChannel::WriteField(const Numbers& value) {
    // A blended bool such as 0.7 is first made exactly 1, so the field never receives a fraction.
    _field.number = _field.kind == Value::kBool ? Pack(AsBool(value))[0] : value[0];
    for (size_t i = 0; i < _field.items.size(); ++i) _field.items[i].number = value[i];
    Fields::CopyShared([this](Fields& fields) { fields(_property, _field); },
                       [this](Fields& fields) { _component->Describe(fields); });
}

}  // namespace karn
