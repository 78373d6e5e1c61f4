#pragma once

#include <array>

#include "engine/graphics/picture.h"
#include "engine/graphics/shader.h"
#include "engine/math/color.h"

namespace karn {

/// A shader and the values of its properties. In content: `{"shader": "Toon", "_Color": "#ffe0c0"}`, or
/// `{"base": "glow", ...}` to start from another material.
///
/// A property that the shader lacks reads as zero (transparent black, no picture) and ignores writes.
class Material : public Asset {
public:
    static constexpr std::string_view kFolder = "materials";
    static constexpr std::string_view kExtension = ".json";

    struct Texture {
        Ref<Picture> picture;
        Vec2 offset;
        Vec2 scale{1, 1};
        bool repeat = true;

        void Describe(Fields& fields);
    };

    explicit Material(Shader shader = Shader::Toon);

    Shader shader() const { return _values.shader; }
    bool Has(std::string_view property) const;

    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);
    Ref<Picture> GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, Ref<Picture> picture);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);

    /// "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

    /// Takes over the shader, every value and the name of `source`.
    void CopyFrom(const Material& source);
    /// True for a renderer's own material.
    bool isCopy() const { return _isCopy; }

    // ---- For the backend, which cannot afford names. A property that the shader lacks is neutral here.

    Color colorOf(Property property) const { return _values.colors[Index(property, Property::Color)]; }
    const Texture& textureOf(Property property) const {
        return _values.textures[Index(property, Property::MainTex)];
    }
    float floatOf(Property property) const { return _values.floats[Index(property, Property::Desat)]; }

    void LoadValue(const Value& value, Fields& fields) override;

private:
    static constexpr size_t Index(Property property, Property first) {
        return static_cast<size_t>(property) - static_cast<size_t>(first);
    }

    /// Where a property of this material lies among those from `first` up to `end`.
    std::optional<size_t> Find(std::string_view name, Property first, Property end) const;
    void ReadProperty(const std::string& name, const Value& value, Fields& fields);

    struct Values {
        Shader shader = Shader::Toon;
        std::array<Color, 5> colors;
        std::array<Texture, 4> textures;
        std::array<float, static_cast<size_t>(Property::Count) - static_cast<size_t>(Property::Desat)>
            floats{};
    };

    Values _values;
    bool _isCopy = false;
    bool _loading = false;
};

/// The shared material of that shader with every property at its default.
const Material& PlainMaterial(Shader shader);

// ---- Values that every shader sees: "_Rotating", "_KarnPosWS", "_GlowTex", "_GlowDepth". Unset is zero.

struct GlobalVector {
    Vec3 xyz;
    float w = 0;
};

float GetGlobalFloat(std::string_view name);
void SetGlobalFloat(std::string_view name, float value);
GlobalVector GetGlobalVector(std::string_view name);
void SetGlobalVector(std::string_view name, Vec3 xyz, float w = 1);
Ref<Picture> GetGlobalTexture(std::string_view name);
void SetGlobalTexture(std::string_view name, Ref<Picture> picture);

}  // namespace karn
