/*
 * Draws the items of a `SceneList` in passes that build on the depth, stencil and blend state left
 * by those before them. `Look` comes first: it gathers the list if need be and resets GL state.
 * For a pass of items, `Prepare` then joins neighbours into runs and sends their indices, and
 * `DrawRuns` draws them, twice where a pass needs it. `_runs` belongs to the latest `Prepare`, so
 * no other may come between the two.
 */
#include "backend/gl/scene_painter.h"

#include <tuple>

#include "engine/graphics/camera.h"

namespace karn {
namespace {

using Stage = DrawItem::Stage;

constexpr int kSamples = 4;
constexpr int kOutlineCopies = 8;  // as in surface.vert

/// In the order of `ScenePainter::Unit`.
constexpr std::array kSamplerNames{"uRecords",   "uMain",   "uMask",       "uShadowMap",
                                   "uProjected", "uBehind", "uBehindDepth"};

struct ProgramSource {
    std::string_view vertex, fragment, defines;
};

/// In the order of `ScenePainter::Kind`.
constexpr std::array<ProgramSource, 12> kSources{{
    {"surface.vert", "toon.frag", ""},
    {"surface.vert", "toon.frag", "#define DETAILED"},
    {"surface.vert", "crystal.frag", ""},
    {"surface.vert", "crystal.frag", "#define CLEAR"},
    {"surface.vert", "water.frag", ""},
    {"surface.vert", "flat.frag", ""},
    {"surface.vert", "depth.frag", "#define BARE"},
    {"surface.vert", "depth.frag", "#define BARE\n#define SHADOW"},
    {"surface.vert", "outline.frag", "#define OUTLINE"},
    {"surface.vert", "outline.frag", "#define SILHOUETTE"},
    {"screen.vert", "sky.frag", ""},
    {"surface.vert", "depth.frag", "#define BARE\n#define MASK"},
}};

/// Whether one binding serves both.
bool Agrees(const Material::Texture& held, const Material::Texture& wanted) {
    // Without a picture `repeat` has no effect, so two empty textures agree whatever it says.
    return held.picture == wanted.picture && (!held.picture || held.repeat == wanted.repeat);
}

/// Colours come multiplied by their coverage, which also hides that much of the shine behind.
void BlendOver() {
    // Alpha holds the shine: a colour with coverage 0.25 over a shine of 0.8 leaves 0.6 and adds
    // none. Depth is tested but no longer written, and this stays in force for the passes after
    // `PaintFading`.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void WriteColor(bool on) {
    glColorMask(on, on, on, on);
}

}  // namespace

ScenePainter::ScenePainter(Textures& textures, DrawStats& stats) : _textures(textures), _stats(stats) {
    glGetIntegerv(GL_MAX_SAMPLES, &_samples);
    _samples = std::min(_samples, kSamples);
    // Wrapping is left alone, since a new sampler object repeats by default.
    glSamplerParameteri(_repeating, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(_comparing, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(_comparing, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glSamplerParameteri(_comparing, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_comparing, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _shadowMap.Fit({SceneView::kShadowMapSize, SceneView::kShadowMapSize, GL_NONE, GL_DEPTH_COMPONENT16});
    // `PaintSolids`, `MeasureCover` and a `Paint` without shadows bind this map without drawing
    // it, perhaps before any shadow has been painted.
    _shadowMap.Clear(kClear);

    // All at once: compiling in the middle of a level would stall it.
    for (size_t kind = 0; kind < kSources.size(); ++kind) {
        const ProgramSource& source = kSources[kind];
        Program& program = _programs[kind].emplace(source.vertex, source.fragment, source.defines);
        program.Use();
        // Goes to the program in use, hence `Use` above. Units are fixed once here; later only the
        // textures on them change. A sampler that a program lacks has location -1, which GL
        // ignores.
        for (int unit = 0; unit < kScratch; ++unit) glUniform1i(program.Location(kSamplerNames[unit]), unit);
    }
}

const Surface& ScenePainter::Paint(const Camera& camera, int width, int height, bool keepDepth) {
    glActiveTexture(GL_TEXTURE0 + kScratch);
    _canvas.Fit({width, height, GL_RGBA8, GL_DEPTH24_STENCIL8, _samples});
    _result.Fit({width, height, GL_RGBA8, GL_DEPTH24_STENCIL8});
    const SceneView view(camera, width, height);
    Look(view);
    if (view.hasShadows()) PaintShadows();
    // After `PaintShadows`, which draws into this very map.
    Bind(kShadowMap, _shadowMap.depth(), _comparing);

    _canvas.Clear(kClear);
    Prepare(Stage::Solid);
    DrawRuns();
    // Before water and crystal, which bend a copy of the picture and would otherwise show no sky.
    PaintSky();
    PaintRefracting(Stage::Water);
    PaintRefracting(Stage::ClearCrystal);
    PaintFading();
    PaintOutlines();
    PaintSilhouettes();
    PaintTransparent();

    _canvas.CopyTo(_result, GL_COLOR_BUFFER_BIT | (keepDepth ? GL_DEPTH_BUFFER_BIT : 0));
    _canvas.Discard();
    // Also takes `_comparing` off its unit, as `Bind` sets sampler 0 by default, and frees the
    // shadow map before it is next drawn into.
    for (const int unit : {kMain, kMask, kShadowMap}) Bind(unit, 0);
    return _result;
}

// `camera` must have a target, whose format decides here: for `Depth16` the materials are passed
// over and only depth is drawn.
void ScenePainter::PaintSolids(const Camera& camera, const Surface& target) {
    Look(SceneView(camera, target.width(), target.height()));
    Bind(kShadowMap, _shadowMap.depth(), _comparing);
    target.Clear(kClear);
    const bool depthOnly = camera.target->format() == RenderTexture::Format::Depth16;
    // A pass of its own, because this camera may draw other layers than `Paint` does. Sharing the
    // buffer would send both sets of indices again and again.
    Prepare(_solidsPass, _list.items(Stage::Solid), _list.storeOf(Stage::Solid),
            depthOnly ? std::optional(Kind::Depth) : std::nullopt);
    DrawRuns();
    for (const int unit : {kMain, kMask, kShadowMap}) Bind(unit, 0);
}

void ScenePainter::Look(const SceneView& view) {
    glActiveTexture(GL_TEXTURE0 + kScratch);
    _camera = view.camera();
    // A replacement shader is written into the records, so such a list serves no other camera and
    // is forgotten at once. Otherwise cameras with the same lens share one until `BeginFrame`.
    const bool ownList = _camera->replacementShader().has_value();
    if (ownList || _listedFor.get() != &_camera->lens()) _list.Gather(view);
    _listedFor = ownList ? nullptr : &_camera->lens();

    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(SceneView::Uniforms), &view.uniforms(), GL_STREAM_DRAW);
    _projecting = static_cast<bool>(view.projected());
    Bind(kProjected, _textures.Of(view.projected()));

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Front faces run clockwise, which is why `SendIndices` turns round the triangles of mirrored
    // meshes.
    glFrontFace(GL_CW);
}

void ScenePainter::PaintShadows() {
    _shadowMap.Clear(kClear);
    Prepare(_shadowPass, _list.shadowCasters(), _list.storeOf(Stage::Solid), Kind::Shadow);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on slopes, so that surfaces do not shade
    // themselves. It has to be off again before the picture is drawn.
    glPolygonOffset(2, 4);
    DrawRuns();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePainter::PaintSky() {
    Use(Kind::Sky);
    _triangle.Draw(_stats);
}

// `KindOf` reads `_refracting` during `Prepare`, so the flag need not last longer. The copy is
// taken anew for each stage: crystal shows the water behind it, but items of one stage do not show
// each other.
void ScenePainter::PaintRefracting(Stage stage) {
    _refracting = true;
    Prepare(stage);
    _refracting = false;
    // Spares copying the whole picture when there is nothing to refract.
    if (_runs.empty()) return;
    _canvas.CopyTo(_result, GL_COLOR_BUFFER_BIT | (stage == Stage::Water ? GL_DEPTH_BUFFER_BIT : 0));
    // Copying changes the framebuffer that is bound. `_result` is taken off its units again below,
    // as the next copy writes into it.
    _canvas.Bind();
    Bind(kBehind, _result.color());
    Bind(kBehindDepth, _result.depth());
    DrawRuns();
    Bind(kBehind, 0);
    Bind(kBehindDepth, 0);
}

// Their depth first, so that a fading model shows its nearest faces and not its insides.
void ScenePainter::PaintFading() {
    Prepare(Stage::Fading);
    WriteColor(false);
    DrawRuns();
    WriteColor(true);
    BlendOver();
    // The same runs give the same depths as the first time, so the nearest faces pass `GL_LEQUAL`.
    DrawRuns();
}

// The shapes mark their own pixels; copies moved aside then colour each other pixel once.
void ScenePainter::PaintOutlines() {
    Prepare(Stage::Outlined, Kind::Outline);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    WriteColor(false);
    // The shapes are marked even where something hides them. Depth survives this, because
    // `BlendOver` has turned off writing it. The copies are then tested as usual, so nearer things
    // cover an outline.
    glDepthFunc(GL_ALWAYS);
    DrawRuns(Kind::Depth);
    glDepthFunc(GL_LEQUAL);
    WriteColor(true);
    DrawRuns(Kind::Outline, kOutlineCopies);
    glDisable(GL_STENCIL_TEST);
}

// Moved toward the eye by their clearance, they colour once each pixel where they are still hidden.
void ScenePainter::PaintSilhouettes() {
    constexpr GLuint kMark = 2;  // outlines use the bit below
    Prepare(Stage::Silhouetted, Kind::Silhouette);
    glEnable(GL_STENCIL_TEST);
    // Compares bit 2 alone. A pixel left at 1 by an outline still passes, becomes 2, and then
    // turns away every further triangle.
    glStencilFunc(GL_NOTEQUAL, kMark, kMark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthFunc(GL_GREATER);
    DrawRuns();
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

void ScenePainter::PaintTransparent() {
    // Flat shapes can be seen from both sides. Blending is still on from `PaintFading`.
    glDisable(GL_CULL_FACE);
    Prepare(Stage::Transparent);
    DrawRuns();
}

void ScenePainter::Prepare(Stage stage, std::optional<Kind> kind) {
    Prepare(_passes[static_cast<size_t>(stage)], _list.items(stage), _list.storeOf(stage), kind);
}

// With a `kind` the pictures are left out, so that only `onTop` can split the runs.
void ScenePainter::Prepare(Pass& pass, const std::vector<DrawItem>& items, const VertexStore& store,
                           std::optional<Kind> kind) {
    const LayerMask layers = _camera->layerMask();
    _runs.clear();
    _members.clear();
    size_t count = 0;
    for (const DrawItem& item : items) {
        const std::optional<Shader> shader = _camera->ShaderFor(item.shader);
        if (!shader || !InMask(layers, item.layer)) continue;
        Run run{kind ? *kind : KindOf(item, *shader), item.onTop, {}, {}, count, 0};
        if (!kind) std::tie(run.main, run.mask) = std::tie(item.main, item.mask);
        // Only the last run is looked at, so the order of drawing is kept. If items of 36, 6 and
        // 12 indices come and the first two agree, the runs are 0 to 42 and 42 to 54.
        const bool joins = !_runs.empty() && _runs.back().kind == run.kind &&
                           _runs.back().onTop == run.onTop && Agrees(_runs.back().main, run.main) &&
                           Agrees(_runs.back().mask, run.mask);
        if (!joins) _runs.push_back(run);
        _runs.back().indexCount += item.indices->size();
        count += item.indices->size();
        _members.push_back({item.indices, item.entry, item.mirrored});
    }
    // Before `SendIndices`, as GL keeps the index buffer's binding with the vertex array that is
    // bound.
    store.Bind();
    Bind(kRecords, store.recordTexture());
    // Transparent indices are made anew for each list, and new ones may lie at an old address.
    // Equal members would prove nothing there, so they are always sent.
    SendIndices(pass, &store == &_list.storeOf(Stage::Transparent));
}

void ScenePainter::SendIndices(Pass& pass, bool always) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, pass.buffer);
    // The buffer is bound by now even if nothing is sent, for the draw calls need it.
    if (_members.empty() || (!always && _members == pass.members)) return;
    pass.members = _members;
    _indices.clear();
    for (const Pass::Member& member : _members) {
        const auto first = _indices.insert(_indices.end(), member.indices->begin(), member.indices->end());
        // Makes indices count from the start of the store, so one call can draw several meshes: 0,
        // 1, 2 of a mesh at vertex 100 become 100, 101, 102, and 102, 101, 100 if it is mirrored.
        std::for_each(first, _indices.end(),
                      [&member](uint32_t& index) { index += member.entry.firstVertex; });
        if (member.mirrored) std::reverse(first, _indices.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(uint32_t)),
                 _indices.data(), GL_DYNAMIC_DRAW);
}

void ScenePainter::DrawRuns(std::optional<Kind> kind, int instances) {
    for (const Run& run : _runs) {
        Use(kind.value_or(run.kind));
        for (const auto& [unit, texture] : {std::pair{kMain, run.main}, std::pair{kMask, run.mask}}) {
            // `_repeating` reads mipmaps, so a `RenderTexture` keeps its own parameters through
            // sampler 0.
            const bool repeats = texture.repeat && texture.picture && !texture.picture.As<RenderTexture>();
            Bind(unit, _textures.Of(texture.picture), repeats ? GLuint{_repeating} : 0);
        }
        // Not turned on again here: things on top are sorted last, and `Look` restores the test
        // for the next picture.
        if (run.onTop) glDisable(GL_DEPTH_TEST);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)), instances);
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(run.indexCount / 3) * instances;
    }
}

// While a picture is projected, every toon item takes the detailed program. Water and clear
// crystal get theirs only inside `PaintRefracting`, where the copy behind them is bound.
ScenePainter::Kind ScenePainter::KindOf(const DrawItem& item, Shader shader) const {
    if (shader < Shader::Crystal) return item.detailed || _projecting ? Kind::DetailedToon : Kind::Toon;
    if (shader == Shader::Crystal) return _refracting ? Kind::ClearCrystal : Kind::Crystal;
    return shader == Shader::Water && _refracting ? Kind::Water : Kind::Flat;
}

void ScenePainter::Use(Kind kind) {
    _programs[static_cast<size_t>(kind)]->Use();
}

void ScenePainter::Bind(int unit, GLuint texture, GLuint sampler) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindSampler(unit, sampler);
    // Callers evaluate `_textures.Of` before this method runs, so an upload in it finds the
    // scratch unit active.
    glActiveTexture(GL_TEXTURE0 + kScratch);
}

}  // namespace karn
