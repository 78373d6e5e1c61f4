#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/tracked.h"

namespace karn {

/// Anything that is drawn with a material. `Switch` shows and hides it.
class Renderer : public Tracked<Renderer> {
public:
    /// Its own first material: a copy of the shared one, under the same name, from the first asking on.
    Material& material() { return Own(0); }
    /// All of them, as its own. Those after the first are drawn over it.
    std::vector<Ref<Material>> materials();
    /// The material as it is, without making it its own.
    const Material& shownMaterial(size_t index = 0) const;
    size_t materialCount() const { return 1 + _overlays.size(); }

    /// Shares `material`, or goes back to one that `material()` handed out earlier. The renderer keeps one
    /// copy for each source, which starts afresh when that source is set and asked for again.
    void SetMaterial(Ref<Material> material) { _material = material; }

    /// In world space.
    virtual Bounds bounds() const = 0;
    /// Live, and within the frustum of a live camera that sees its layer.
    bool IsVisible() const;

    void Describe(Fields& fields) override;
    void OnCreated() override;

protected:
    /// What it is drawn with when content names no material.
    virtual Shader defaultShader() const { return Shader::Unlit; }

private:
    struct Copy {
        Ref<const Material> source;
        std::unique_ptr<Material> material;
    };

    Material& Own(size_t index);

    Ref<Material> _material;
    std::vector<Ref<Material>> _overlays;
    std::vector<Copy> _copies;
};

/// A renderer of meshes.
class ModelRenderer : public Renderer {
public:
    /// A mesh, and the object whose pose it takes.
    struct Part {
        Ref<Object> joint;
        Ref<Mesh> mesh;

        void Describe(Fields& fields);
    };

    bool castShadows = true;

    /// Adds the parts that show now.
    virtual void ListParts(std::vector<Part>& shown) const = 0;
    void Describe(Fields& fields) override;

protected:
    Shader defaultShader() const override { return Shader::Toon; }
};

/// Draws one mesh at its object.
class MeshRenderer : public ModelRenderer {
public:
    Ref<Mesh> mesh;

    Bounds bounds() const override;
    void ListParts(std::vector<Part>& shown) const override;
    void Describe(Fields& fields) override;
};

/// Draws a jointed figure with one material: each part hangs on a joint, and hides while that is inactive.
class SkinnedMeshRenderer : public ModelRenderer {
public:
    std::vector<Part> parts;

    Bounds bounds() const override;
    void ListParts(std::vector<Part>& shown) const override;
    void Describe(Fields& fields) override;
};

}  // namespace karn
