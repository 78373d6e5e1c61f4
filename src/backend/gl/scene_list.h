#pragma once

#include <deque>
#include <unordered_map>

#include "backend/gl/scene_view.h"
#include "backend/gl/vertex_store.h"
#include "engine/graphics/renderer.h"

namespace karn {

class Outline;
class Silhouette;

/// One shape to draw.
struct DrawItem {
    /// In the order in which they are drawn.
    enum class Stage { Solid, Water, ClearCrystal, Fading, Outlined, Silhouetted, Transparent, Count };

    const std::vector<uint32_t>* indices = nullptr;
    VertexStore::Entry entry;
    bool mirrored = false;
    bool detailed = false;  // has pictures or dissolves, which takes a slower shader
    bool onTop = false;
    Shader shader = Shader::Toon;
    int layer = 0;
    int order = 0;
    const Object* owner = nullptr;  // whose renderer, effect, outline or silhouette it is
    float distance = 0;
    Material::Texture main;
    Material::Texture mask;
};

/// Everything that a view shows, sorted into stages, with its vertices and records uploaded.
///
/// Transparent things are made anew for each list, in a store of their own. The other meshes stay in theirs:
/// the n-th use of a mesh in one list takes the n-th copy of it there.
class SceneList {
public:
    void Gather(const SceneView& view);

    const std::vector<DrawItem>& items(DrawItem::Stage stage) const {
        return _stages[static_cast<size_t>(stage)];
    }
    const std::vector<DrawItem>& shadowCasters() const { return _casters; }
    const VertexStore& storeOf(DrawItem::Stage stage) const {
        return stage == DrawItem::Stage::Transparent ? _passing : _lasting;
    }

private:
    struct Copies {
        std::vector<VertexStore::Entry> entries;
        size_t used = 0;
    };

    void Reset();
    void AddModel(const ModelRenderer& model, const SceneView& view);
    void AddPart(const ModelRenderer& model, const Mesh& mesh, const Affine& pose, const Material& material,
                 const SceneView& view);
    void AddOutline(const Outline& outline, const SceneView& view);
    void AddSilhouette(const Silhouette& silhouette, const SceneView& view);
    /// `_parts` in one flat colour; the stage gives `measure` its meaning.
    void AddPlainParts(DrawItem::Stage when, const Object& owner, Color color, float measure);
    void AddFlat(const Renderer& renderer, const SceneView& view);
    void AddParticlesAndBeams(const SceneView& view);
    /// None when it is empty or out of sight.
    DrawItem* AddEffect(Geometry shape, const Material& material, const Object& object,
                        const SceneView& view);
    void Sort();

    VertexStore::Entry CopyOf(const Mesh& mesh);
    std::vector<DrawItem>& stage(DrawItem::Stage which) { return _stages[static_cast<size_t>(which)]; }

    std::array<std::vector<DrawItem>, static_cast<size_t>(DrawItem::Stage::Count)> _stages;
    std::vector<DrawItem> _casters;
    VertexStore _lasting;
    VertexStore _passing;
    std::unordered_map<const Mesh*, Copies> _copies;
    size_t _copiesUsed = 0;
    std::deque<std::vector<uint32_t>> _effectIndices;
    std::vector<ModelRenderer::Part> _parts;
    int _glowLayer = -1;
};

}  // namespace karn
