/*
 * Copies a level record onto a scene object and back again. CreateObject makes the object and
 * hands it to the virtual SetData, while GetData makes the same copies in reverse. Both finish
 * with the settings of the object's behaviour, which pass through Fields::CopyShared between the
 * record's DescribeSettings and the behaviour's own Describe.
 */
#include "game/core/level/object_data.h"

#include "engine/content/fields.h"
#include "engine/content/template.h"
#include "engine/scene/scene.h"
#include "game/control/camera/camera_fade.h"

namespace karn {

void ObjectData::Describe(Fields& fields) {
    fields("name", name);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("template", objectTemplate);
    fields("meshIds", meshIds);
    fields("hardClip", hardClip);
    DescribeSettings(fields);
}

Object& ObjectData::CreateObject() {
    Object& go = objectTemplate ? Instantiate(*objectTemplate) : NewObject("object");
    try {
        SetData(go);
    } catch (...) {
        DestroyNow(go);  // it belongs to no level yet, so nothing else ever would
        throw;
    }
    return go;
}

void ObjectData::SetData(Object& go) {
    // Looked up before anything is written, so that a GetScript that throws leaves the object as
    // it was.
    const Ref<Component> script = GetScript(go);
    if (!name.empty()) go.name = name;
    go.SetPosition(position);
    go.SetRotation(rotation);
    go.SetLocalScale(scale);
    if (const Ref<CameraFade> fade = go.Get<CameraFade>()) fade->hardClip = hardClip;
    if (script) ApplySettings(*script);
}

void ObjectData::GetData(Object& go) {
    const Ref<Component> script = GetScript(go);
    name = go.name;
    position = go.position();
    rotation = go.rotation();
    scale = go.localScale();
    // An object without a CameraFade leaves the record's hardClip at the value it had.
    if (const Ref<CameraFade> fade = go.Get<CameraFade>()) hardClip = fade->hardClip;
    if (script) CaptureSettings(*script);
}

void ObjectData::ApplySettings(Component& script) {
    // The lister given first is the source and the second the destination; CaptureSettings passes
    // the same two the other way round.
    Fields::CopyShared([this](Fields& fields) { DescribeSettings(fields); },
                       [&script](Fields& fields) { script.Describe(fields); });
}

void ObjectData::CaptureSettings(Component& script) {
    Fields::CopyShared([&script](Fields& fields) { script.Describe(fields); },
                       [this](Fields& fields) { DescribeSettings(fields); });
}

void ObjectData::ThrowScriptNotFound(std::string_view scriptName) {
    throw Fault(Format("{} script not found!", scriptName));
}

}  // namespace karn
