#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace karn {

class Template;

/// The record of one object of a level: what to copy and where to put it. A derived record adds the
/// settings of a behaviour on that object, and lists them once, in `DescribeSettings`; each is copied to
/// and from the behaviour's field of the same name. Where the two share more than a couple, both
/// inherit them from one struct, as in music_trigger.h.
class ObjectData {
public:
    std::string name;  // empty keeps the template's
    Vec3 position;     // relative to the level's top object
    Quat rotation;
    Vec3 scale = kOne;
    Ref<Template> objectTemplate;  // "template" in content; none makes an empty object
    std::vector<int> meshIds;
    bool hardClip = false;

    ObjectData() = default;
    ObjectData(const ObjectData&) = default;
    ObjectData& operator=(const ObjectData&) = default;
    virtual ~ObjectData() = default;

    void Describe(Fields& fields);

    /// Makes the object, without a parent, and applies the record to it.
    Object& CreateObject();
    /// Applies the record to an object. Override it, base first, for settings that are not plain fields.
    virtual void SetData(Object& go);
    /// For authoring: captures the record from a placed object.
    virtual void GetData(Object& go);

    /// False once a capture has found the object to be faulty.
    bool GetStatus() const { return _status; }

protected:
    virtual void DescribeSettings(Fields& /*fields*/) {}

    /// The behaviour of `go` that the settings belong to, if the record has one.
    virtual Ref<Component> GetScript(Object& /*go*/) { return nullptr; }

    /// For `GetScript`: the `T` of `go`, or a fault that calls it `scriptName`.
    template <class T>
    static T& RequireScript(Object& go, std::string_view scriptName) {
        const Ref<T> script = go.Get<T>();
        if (!script) ThrowScriptNotFound(scriptName);
        return *script;
    }

    void ApplySettings(Component& script);
    void CaptureSettings(Component& script);

    bool _status = true;

private:
    [[noreturn]] static void ThrowScriptNotFound(std::string_view scriptName);
};

}  // namespace karn
