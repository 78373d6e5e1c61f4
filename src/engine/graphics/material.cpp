/*
 * Stores a material's shader and property values, loads them from content, and keeps the global
 * values. The `Property` enumerators form three runs: colours from `Color`, textures from
 * `MainTex` and floats from `Desat` up to `Count`. Accessors pass their run to `Find`, which gives
 * the slot in the matching array, so the order of the enumerators must keep to these runs.
 */
#include "engine/graphics/material.h"

#include "engine/content/fields.h"
#include "engine/system/service.h"

namespace karn {

namespace {

// There is one store per type, so a float and a texture may share a name without touching each
// other. The stores are services and end with the engine.
template <class T>
struct Globals {
    std::map<std::string, T, std::less<>> values;

    static T Get(std::string_view name) {
        const auto& values = Service<Globals>().values;
        const auto found = values.find(name);
        // A name that was never set reads as `T{}`, for example 0 for a float, and is not added.
        return found == values.end() ? T{} : found->second;
    }

    static void Set(std::string_view name, T value) { Service<Globals>().values[std::string(name)] = value; }
};

}  // namespace

void Material::Texture::Describe(Fields& fields) {
    fields("picture", picture);
    fields("offset", offset);
    fields("scale", scale);
    fields("repeat", repeat);
}

Material::Material(Shader shader) {
    // The shader must come first, because `SetFloat` goes through `Find`, which asks what this
    // shader has.
    _values.shader = shader;
    _values.colors.fill(kWhite);
    // Ignored by a shader without the property, so these defaults need no check.
    SetFloat("_Haze", 1);
    SetFloat("_Strength", 1);
    if (shader == Shader::Glow) {
        for (const char* property : {"_Alpha", "_Additive", "_Emission"}) SetFloat(property, 1);
    }
    // A mask that slides aside must not come round again.
    _values.textures[Index(Property::AlphaMap, Property::MainTex)].repeat = false;
    _values.textures[Index(Property::ShadowTex, Property::MainTex)].repeat = false;
}

bool Material::Has(std::string_view property) const {
    return Find(property, Property::Color, Property::Count).has_value();
}

std::optional<size_t> Material::Find(std::string_view name, Property first, Property end) const {
    const std::optional<Property> property = PropertyNamed(name);
    // Fails for an unknown name, for a property of another kind and for one that this shader
    // lacks. Otherwise the result counts from `first`: `MainTex` itself is texture slot 0.
    if (!property || *property < first || *property >= end || !HasProperty(shader(), *property))
        return std::nullopt;
    return Index(*property, first);
}

float Material::GetFloat(std::string_view property) const {
    const auto index = Find(property, Property::Desat, Property::Count);
    // A missing property also reads as 0; `Has` tells the two cases apart.
    return index ? _values.floats[*index] : 0;
}

void Material::SetFloat(std::string_view property, float value) {
    // A missing property is ignored here, while `ReadProperty` reports it as a content error.
    if (const auto index = Find(property, Property::Desat, Property::Count)) _values.floats[*index] = value;
}

Color Material::GetColor(std::string_view property) const {
    const auto index = Find(property, Property::Color, Property::MainTex);
    return index ? _values.colors[*index] : kClear;
}

void Material::SetColor(std::string_view property, Color value) {
    if (const auto index = Find(property, Property::Color, Property::MainTex)) _values.colors[*index] = value;
}

Ref<Picture> Material::GetTexture(std::string_view property) const {
    const auto index = Find(property, Property::MainTex, Property::Desat);
    return index ? _values.textures[*index].picture : nullptr;
}

void Material::SetTexture(std::string_view property, Ref<Picture> picture) {
    if (const auto index = Find(property, Property::MainTex, Property::Desat))
        _values.textures[*index].picture = picture;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const auto index = Find(property, Property::MainTex, Property::Desat);
    return index ? _values.textures[*index].offset : Vec2{};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    if (const auto index = Find(property, Property::MainTex, Property::Desat))
        _values.textures[*index].offset = offset;
}

void Material::CopyFrom(const Material& source) {
    // Takes the shader along with the values. Later changes to either material do not reach the
    // other, though both refer to the same pictures.
    _values = source._values;
    path = source.path;
    _isCopy = true;
}

void Material::LoadValue(const Value& value, Fields& fields) {
    fields.Expect(value, Value::kMap);
    // Marks this material while it is being read, so that a circle of bases is noticed. If A is
    // based on B and B on A, then B finds A still loading and fails instead of copying half-read
    // values.
    _loading = true;
    if (const Value* named = value.Find("base")) {
        Ref<Material> base;
        fields.ReadNamed("base", *named, base);
        if (!base || base->_loading) fields.Fail(*named, "a material's base must be another material");
        if (value.Find("shader")) fields.Fail(*named, "a material has a base or a shader, not both");
        // A copy, so the base can change later without affecting this material.
        _values = base->_values;
    } else if (const Value* kind = value.Find("shader")) {
        Shader chosen{};
        fields.ReadNamed("shader", *kind, chosen);
        // Goes through a fresh material to get the constructor's defaults for that shader.
        _values = Material(chosen)._values;
    }
    // Properties come after the base or shader, wherever those stand in the file, because `Find`
    // depends on the shader and the copied values would overwrite them.
    for (size_t i = 0; i < value.keys.size(); ++i) {
        if (value.keys[i] != "base" && value.keys[i] != "shader")
            ReadProperty(value.keys[i], value.items[i], fields);
    }
    _loading = false;
}

void Material::ReadProperty(const std::string& name, const Value& value, Fields& fields) {
    if (const auto color = Find(name, Property::Color, Property::MainTex)) {
        fields.ReadNamed(name, value, _values.colors[*color]);
    } else if (const auto number = Find(name, Property::Desat, Property::Count)) {
        fields.ReadNamed(name, value, _values.floats[*number]);
    } else if (const auto texture = Find(name, Property::MainTex, Property::Desat)) {
        // A map sets the texture's fields, such as its offset; any other value is read as the
        // picture itself.
        if (value.kind == Value::kMap) {
            fields.ReadNamed(name, value, _values.textures[*texture]);
        } else {
            fields.ReadNamed(name, value, _values.textures[*texture].picture);
        }
    } else {
        fields.Fail(value, Format("the shader {} has no property \"{}\"", EnumName(shader()), name));
    }
}

const Material& PlainMaterial(Shader shader) {
    // Made at the first request and shared afterwards, hence const. A `std::map` does not move its
    // entries, so the reference holds while the service lives.
    return Service<std::map<Shader, Material>>().try_emplace(shader, shader).first->second;
}

float GetGlobalFloat(std::string_view name) {
    return Globals<float>::Get(name);
}

void SetGlobalFloat(std::string_view name, float value) {
    Globals<float>::Set(name, value);
}

GlobalVector GetGlobalVector(std::string_view name) {
    return Globals<GlobalVector>::Get(name);
}

void SetGlobalVector(std::string_view name, Vec3 xyz, float w) {
    // `xyz` and `w` are stored as one value, so a reader gets both from the same call.
    Globals<GlobalVector>::Set(name, {xyz, w});
}

Ref<Picture> GetGlobalTexture(std::string_view name) {
    return Globals<Ref<Picture>>::Get(name);
}

void SetGlobalTexture(std::string_view name, Ref<Picture> picture) {
    // Keeps a reference, not the picture, so whoever made the picture must keep it alive.
    Globals<Ref<Picture>>::Set(name, picture);
}

}  // namespace karn
