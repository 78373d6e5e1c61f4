#pragma once

#include "backend/gl/gl_renderer.h"
#include "backend/gl/program.h"
#include "backend/gl/scene_list.h"
#include "backend/gl/screen_triangle.h"
#include "backend/gl/textures.h"
#include "engine/scene/layers.h"

namespace karn {

/// Draws the world as a camera sees it, before any effect on the whole picture.
class ScenePainter {
public:
    ScenePainter(Textures& textures, DrawStats& stats);

    /// The result holds until the next call. Its alpha says how much each pixel shines.
    const Surface& Paint(const Camera& camera, int width, int height, bool keepDepth);

    /// Only the solid things, on black and without shadows: a glow camera's picture. It is cheapest right
    /// after `Paint` of the camera that `camera` follows.
    void PaintSolids(const Camera& camera, const Surface& target);

    /// How much of what `marked` picks shows in the picture that `Paint` would make of `camera`
    /// (scene_cover.cpp).
    Cover MeasureCover(const Camera& camera, int width, int height, const Marked& marked);

    /// Forgets the list of the frame before.
    void BeginFrame() { _listedFor = nullptr; }

private:
    /// The texture units. The last is for uploads, which then disturb no other.
    enum Unit { kRecords, kMain, kMask, kShadowMap, kProjected, kBehind, kBehindDepth, kScratch };

    enum class Kind {
        Toon,
        DetailedToon,
        Crystal,
        ClearCrystal,
        Water,
        Flat,
        Depth,
        Shadow,
        Outline,
        Silhouette,
        Sky,
        Mask,
        Count
    };

    /// The indices of one pass, which are sent again only when its items change.
    struct Pass {
        struct Member {
            const std::vector<uint32_t>* indices;
            VertexStore::Entry entry;
            bool mirrored;

            bool operator==(const Member&) const = default;
        };

        GlBuffer buffer;
        std::vector<Member> members;
    };

    /// Neighbours that one call can draw.
    struct Run {
        Kind kind;
        bool onTop;
        Material::Texture main;
        Material::Texture mask;
        size_t firstIndex;
        size_t indexCount;
    };

    void Look(const SceneView& view);
    void PaintShadows();
    void PaintSky();
    /// Over a copy of the picture so far.
    void PaintRefracting(DrawItem::Stage stage);
    void PaintFading();
    void PaintOutlines();
    void PaintSilhouettes();
    void PaintTransparent();
    /// The items of `stage` that `marked` picks, or those that it does not; drawn as `kind`, or as
    /// themselves.
    void PaintChosen(DrawItem::Stage stage, const Marked& marked, bool picked, std::optional<Kind> kind);

    /// Makes `_runs` of the items that the camera draws, all of one `kind` if given, and binds their indices.
    void Prepare(Pass& pass, const std::vector<DrawItem>& items, const VertexStore& store,
                 std::optional<Kind> kind = {});
    void Prepare(DrawItem::Stage stage, std::optional<Kind> kind = {});
    void SendIndices(Pass& pass, bool always);
    void DrawRuns(std::optional<Kind> kind = {}, int instances = 1);
    Kind KindOf(const DrawItem& item, Shader shader) const;
    void Use(Kind kind);
    void Bind(int unit, GLuint texture, GLuint sampler = 0);

    Textures& _textures;
    DrawStats& _stats;
    SceneList _list;
    Ref<const Camera> _listedFor;
    Ref<const Camera> _camera;
    bool _projecting = false;
    bool _refracting = false;
    int _samples = 1;

    std::array<std::optional<Program>, static_cast<size_t>(Kind::Count)> _programs;
    std::array<Pass, static_cast<size_t>(DrawItem::Stage::Count)> _passes;
    Pass _shadowPass;
    Pass _solidsPass;
    Pass _chosenPass;
    std::vector<DrawItem> _chosen;
    std::vector<Run> _runs;
    std::vector<Pass::Member> _members;
    std::vector<uint32_t> _indices;

    GlBuffer _uniforms;
    GlSampler _repeating;
    GlSampler _comparing;
    ScreenTriangle _triangle;
    Surface _shadowMap;
    Surface _canvas;  // several samples a pixel
    Surface _result;
    Surface _mask;
};

}  // namespace karn
