/*
 * Turns live renderers, outlines, silhouettes, particle systems and light beams into draw items by
 * stage, and writes a record for each beside its vertices. Meshes that are not transparent take
 * copies in `_lasting`, which stay from one list to the next; transparent things go into
 * `_passing`, which is emptied for each list. `Gather` runs it in a fixed order: reset, add, sort,
 * upload. `_parts` is scratch space that the adding methods clear, fill and read in turn.
 */
#include "backend/gl/scene_list.h"

#include <tuple>

#include "backend/gl/effect_shapes.h"
#include "engine/content/registry.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/silhouette.h"

namespace karn {
namespace {

using Stage = DrawItem::Stage;

constexpr float kUnseen = 0.004f;  // an opacity that changes no pixel
constexpr size_t kSpareCopies = 1500;
// Solids go from near to far, so that hidden pixels are not shaded; in bands, so that the order seldom
// changes.
constexpr float kDepthBand = 6;

Stage StageOf(const Material& material) {
    if (material.shader() > Shader::Water) return Stage::Transparent;
    if (material.shader() == Shader::Water) return Stage::Water;
    if (material.floatOf(Property::RefractionAmt) > 0) return Stage::ClearCrystal;
    return OpacityOf(material) < 1 - kUnseen ? Stage::Fading : Stage::Solid;
}

// The sign of the determinant: scaling by (-1, 1, 1) gives -1, so triangles turn their other side,
// while flipping two axes gives 1 and leaves them as they were.
bool IsMirrored(const Affine& pose) {
    return Dot(Cross(pose.x, pose.y), pose.z) < 0;
}

// The caller still has to set `indices` and `entry`, and `mirrored` for a mesh.
DrawItem ItemOf(const Material& material, const Object& object, const Bounds& bounds, const SceneView& view) {
    DrawItem item{.shader = material.shader(),
                  .layer = object.layer,
                  .owner = &object,
                  .distance = Distance(bounds.center, view.camera().lens().object().position()),
                  .main = MainTextureOf(material),
                  .mask = MaskTextureOf(material)};
    item.detailed = item.main.picture || item.mask.picture || material.floatOf(Property::Limit) > 0;
    return item;
}

// A picture takes precedence: the record then says `Figure::None`, so that the two are not both
// drawn.
void SetFigure(DrawItem& item, DrawRecord& record, Ref<Picture> picture, Figure figure) {
    if (picture) item.main = {.picture = picture, .repeat = false};
    record.second.y = static_cast<float>(picture ? Figure::None : figure);
}

}  // namespace

void SceneList::Gather(const SceneView& view) {
    Reset();
    for (const Ref<Renderer>& renderer : Renderer::AllLive()) {
        if (const auto* model = dynamic_cast<const ModelRenderer*>(renderer.get())) {
            AddModel(*model, view);
        } else {
            AddFlat(*renderer, view);
        }
    }
    for (const Ref<Outline>& outline : Outline::AllLive()) AddOutline(*outline, view);
    for (const Ref<Silhouette>& silhouette : Silhouette::AllLive()) AddSilhouette(*silhouette, view);
    AddParticlesAndBeams(view);
    Sort();
    _lasting.Upload();
    _passing.Upload();
}

// `_copiesUsed` still holds the count of the list before. If that was 1000, the store starts
// afresh once it has more than 3500 entries.
void SceneList::Reset() {
    // Mostly the meshes of levels that are gone.
    if (_lasting.entryCount() > _copiesUsed * 2 + kSpareCopies) {
        // The entries in `_copies` point into the store, so both have to be emptied together.
        _lasting.Clear();
        _copies.clear();
    }
    // The entries stay and just become free again. A scene gathered in the same order thus gets
    // the same entries, which lets the painter keep its index buffers.
    for (auto& copies : _copies) copies.second.used = 0;
    _copiesUsed = 0;
    for (std::vector<DrawItem>& items : _stages) items.clear();
    _casters.clear();
    _passing.Clear();
    _effectIndices.clear();

    const std::vector<std::string>& layers = Service<Registry>().layers;
    // Without a layer of that name this is the number of layers, one past the last index.
    _glowLayer = static_cast<int>(std::find(layers.begin(), layers.end(), "glow") - layers.begin());
}

// A copy has a record of its own, so one mesh can stand in several poses. The third use in a list
// takes entry 2, and vertices are added only when the entries run out.
VertexStore::Entry SceneList::CopyOf(const Mesh& mesh) {
    Copies& copies = _copies[&mesh];
    if (copies.used == copies.entries.size())
        copies.entries.push_back(_lasting.Add(mesh.geometry().vertices));
    ++_copiesUsed;
    return copies.entries[copies.used++];
}

// Every part is added once for each material that can be seen: two materials on three parts make
// up to six items.
void SceneList::AddModel(const ModelRenderer& model, const SceneView& view) {
    _parts.clear();
    model.ListParts(_parts);
    for (size_t i = 0; i < model.materialCount(); ++i) {
        const Material& material = model.shownMaterial(i);
        if (OpacityOf(material) < kUnseen) continue;
        for (const ModelRenderer::Part& part : _parts)
            AddPart(model, *part.mesh, part.joint->localToWorld(), material, view);
    }
}

void SceneList::AddPart(const ModelRenderer& model, const Mesh& mesh, const Affine& pose,
                        const Material& material, const SceneView& view) {
    const Bounds bounds = mesh.bounds().Transformed(pose);
    if (bounds.extents == kZero || (view.IsSunk(bounds) && material.floatOf(Property::Haze) >= 1)) return;
    const Stage when = StageOf(material);
    // A model may fade and still cast: at opacity 0.9 it is drawn as `Fading` but throws a full
    // shadow, and from 0.8 down it throws none.
    const bool dense = material.shader() < Shader::Water && OpacityOf(material) > 0.8f &&
                       material.floatOf(Property::RefractionAmt) < 0.7f &&
                       material.floatOf(Property::Limit) < 1;
    const bool casts = model.castShadows && dense && view.SeesShadowOf(bounds);
    const bool seen = view.Sees(bounds);
    // Something out of sight may still throw its shadow into the picture. It then goes to the
    // casters alone.
    if (!seen && !casts) return;

    const Object& object = model.object();
    // Casters have a shader before `Water` and so are never `Transparent`. They are all in
    // `_lasting`, on which the shadow pass relies.
    VertexStore& store = when == Stage::Transparent ? _passing : _lasting;
    DrawItem item = ItemOf(material, object, bounds, view);
    item.indices = &mesh.geometry().indices;
    item.entry = when == Stage::Transparent ? _passing.Add(mesh.geometry().vertices) : CopyOf(mesh);
    item.mirrored = IsMirrored(pose);
    // Written anew for each list, since a kept copy still has the record of its last use.
    store.record(item.entry) =
        RecordOf(material, {pose, mesh.bounds(), object.position().y, object.layer == _glowLayer,
                            view.camera().replacementShader()});
    if (casts) _casters.push_back(item);
    if (seen) stage(when).push_back(item);
}

// The parts of all live models in sight at or below the object are collected before any is added,
// under one owner, colour and width.
void SceneList::AddOutline(const Outline& outline, const SceneView& view) {
    if (outline.color.a < kUnseen) return;
    _parts.clear();
    for (const Ref<ModelRenderer>& model : outline.object().GetAllBelow<ModelRenderer>()) {
        if (model->IsLive() && view.Sees(model->bounds())) model->ListParts(_parts);
    }
    AddPlainParts(Stage::Outlined, outline.object(), outline.color, outline.width);
}

void SceneList::AddSilhouette(const Silhouette& silhouette, const SceneView& view) {
    const Ref<ModelRenderer> model = silhouette.object().Get<ModelRenderer>();
    if (!model || !model->IsLive() || !view.Sees(model->bounds())) return;
    _parts.clear();
    model->ListParts(_parts);
    AddPlainParts(Stage::Silhouetted, silhouette.object(), silhouette.color, silhouette.clearance);
}

// These parts take further copies of their meshes: the model's own item may hold copy 0 and its
// outline copy 1.
void SceneList::AddPlainParts(Stage when, const Object& owner, Color color, float measure) {
    for (const ModelRenderer::Part& part : _parts) {
        const Affine& pose = part.joint->localToWorld();
        DrawItem item{&part.mesh->geometry().indices, CopyOf(*part.mesh), IsMirrored(pose)};
        item.owner = &owner;
        DrawRecord& record = _lasting.record(item.entry);
        // The whole record is replaced, which clears what a material left in it, so the pose has
        // to be set afterwards.
        record = {.colors = {color}, .first = {measure, 0, 0, 0}};
        record.SetPose(pose);
        stage(when).push_back(item);
    }
}

void SceneList::AddFlat(const Renderer& renderer, const SceneView& view) {
    const Object& eye = view.camera().lens().object();
    const Material& material = renderer.shownMaterial();
    if (const auto* ribbon = dynamic_cast<const RibbonRenderer*>(&renderer))
        AddEffect(ShapeOf(*ribbon, eye), material, renderer.object(), view);

    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer);
    if (!sprite || sprite->color.a < kUnseen) return;
    // With no picture of its own, no figure and no picture in the material, there is nothing to
    // show.
    if (!sprite->sprite && sprite->figure == Figure::None && !MainTextureOf(material).picture) return;
    DrawItem* item = AddEffect(ShapeOf(*sprite, eye), material, renderer.object(), view);
    if (!item) return;
    // `AddEffect` has filled this record from the material; from here on only what the sprite
    // decides is changed.
    DrawRecord& record = _passing.record(item->entry);
    SetFigure(*item, record, sprite->sprite, sprite->figure);
    item->onTop = sprite->onTop;
    item->order = sprite->order;
    if (sprite->onTop) record.look = {record.look.x, 1, 0, 0};
}

void SceneList::AddParticlesAndBeams(const SceneView& view) {
    const Material& plain = PlainMaterial(Shader::Unlit);
    for (const Ref<ParticleSystem>& system : ParticleSystem::AllLive()) {
        if (system->particles().empty()) continue;
        DrawItem* item =
            AddEffect(ShapeOf(*system, view.camera().lens().object()), plain, system->object(), view);
        if (!item) continue;
        DrawRecord& record = _passing.record(item->entry);
        SetFigure(*item, record, system->picture, system->figure);
        record.first.x = record.look.y = system->additive;
    }
    for (const Ref<LightBeam>& beam : LightBeam::AllLive()) {
        const DrawItem* item = AddEffect(ShapeOf(*beam), plain, beam->object(), view);
        if (!item) continue;
        constexpr float kAdditive = 0.6f;  // light alone would not show against a pale sky
        DrawRecord& record = _passing.record(item->entry);
        record.first = {kAdditive, 1, 0, 0};
        record.look.y = 1;
    }
}

// The vertices are already placed in the world: their measured bounds are tested against the view
// as they are, and the record gets a default pose.
DrawItem* SceneList::AddEffect(Geometry shape, const Material& material, const Object& object,
                               const SceneView& view) {
    const Bounds bounds = shape.Measure();
    if (shape.indices.empty() || OpacityOf(material) < kUnseen || !view.Sees(bounds)) return nullptr;
    DrawItem item = ItemOf(material, object, bounds, view);
    // A deque leaves its elements in place as it grows, so the pointers that earlier items hold
    // stay good.
    item.indices = &_effectIndices.emplace_back(std::move(shape.indices));
    item.entry = _passing.Add(shape.vertices);
    _passing.record(item.entry) =
        RecordOf(material, {{}, bounds, 0, object.layer == _glowLayer, view.camera().replacementShader()});
    // Good until the next effect or transparent model is added, as the vector may then move.
    // Callers finish with the item at once.
    return &stage(Stage::Transparent).emplace_back(item);
}

// Stable, so that equal keys keep the order of gathering and an unchanged scene gives an unchanged
// list. Water, outlines and silhouettes stay as gathered.
void SceneList::Sort() {
    const auto sortBy = [this](Stage which, auto key) {
        std::stable_sort(stage(which).begin(), stage(which).end(),
                         [key](const DrawItem& a, const DrawItem& b) { return key(a) < key(b); });
    };
    // What breaks a run comes before distance, so that neighbours can share a draw call. Shaders
    // up to `Rim` count as one. Distances 13 and 17 both fall in band 2, and 18 in band 3.
    const auto byState = [](const DrawItem& item) {
        const auto idOf = [](const Material::Texture& texture) {
            return texture.picture ? texture.picture->instanceId() : -1;
        };
        return std::tuple(std::max(item.shader, Shader::Rim), item.detailed, idOf(item.main), idOf(item.mask),
                          static_cast<int>(item.distance / kDepthBand));
    };
    for (const Stage which : {Stage::Solid, Stage::ClearCrystal, Stage::Fading}) sortBy(which, byState);
    // From far to near, as blending needs: distance 20 gives -20 and goes before 5. `order`
    // outweighs distance, and things on top come last of all, where the painter can leave the
    // depth test off.
    sortBy(Stage::Transparent,
           [](const DrawItem& item) { return std::tuple(item.onTop, item.order, -item.distance); });
}

}  // namespace karn
