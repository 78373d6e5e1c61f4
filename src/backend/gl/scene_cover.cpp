// How much of some things a picture shows: the scene again, into a mask in place of colours.
//
// Red ends as how much of each of their pixels shows, green as whether they cover it at all. What hides
// them is what hides them on screen: every other solid, water and crystal at its depth, with the cut-outs of
// its own shader; faded models and then sprites and particles, which blend over them and take away as much
// as they cover, so that a ghost at half opacity hides half, and added light as little as it darkens what
// lies behind it. Where their own silhouette shows through something, they count as hidden there; outlines
// hide nothing.
#include "backend/gl/scene_painter.h"
#include "engine/graphics/camera.h"

namespace karn {
namespace {

using Stage = DrawItem::Stage;

constexpr std::array kOpaque{Stage::Solid, Stage::Water, Stage::ClearCrystal};
// Their own glow and sparkles are neither them nor in their way.
constexpr std::array kTheirs{Stage::Solid, Stage::Water, Stage::ClearCrystal, Stage::Fading};

void WriteChannels(bool red, bool green) {
    glColorMask(red, green, GL_FALSE, GL_FALSE);
}

}  // namespace

Cover ScenePainter::MeasureCover(const Camera& camera, int width, int height, const Marked& marked) {
    glActiveTexture(GL_TEXTURE0 + kScratch);
    _mask.Fit({width, height, GL_RGBA8, GL_DEPTH24_STENCIL8});
    Look(SceneView(camera, width, height));
    Bind(kShadowMap, _shadowMap.depth(), _comparing);
    _mask.Clear(kClear);

    WriteChannels(false, false);
    for (const Stage stage : kOpaque) PaintChosen(stage, marked, false, std::nullopt);
    WriteChannels(true, false);
    for (const Stage stage : kTheirs) PaintChosen(stage, marked, true, Kind::Mask);

    // As the picture is made: the faded models' nearest faces, then their silhouettes, then what blends.
    WriteChannels(false, false);
    PaintChosen(Stage::Fading, marked, false, std::nullopt);
    WriteChannels(true, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    PaintChosen(Stage::Fading, marked, false, std::nullopt);
    glBlendFunc(GL_ZERO, GL_ZERO);
    glDepthFunc(GL_GREATER);
    PaintChosen(Stage::Silhouetted, marked, true, Kind::Silhouette);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    PaintChosen(Stage::Transparent, marked, false, std::nullopt);
    glDisable(GL_BLEND);

    WriteChannels(false, true);
    glDepthFunc(GL_ALWAYS);
    for (const Stage stage : kTheirs) PaintChosen(stage, marked, true, Kind::Mask);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const int unit : {kMain, kMask, kShadowMap}) Bind(unit, 0);

    std::vector<uint8_t> pixels(size_t{4} * width * height);
    _mask.Bind();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    Cover cover;
    for (size_t red = 0; red < pixels.size(); red += 4) {
        if (pixels[red + 1] == 0) continue;
        ++cover.drawn;
        cover.seen += pixels[red] / 255.0;
    }
    return cover;
}

void ScenePainter::PaintChosen(Stage stage, const Marked& marked, bool picked, std::optional<Kind> kind) {
    _chosen.clear();
    for (const DrawItem& item : _list.items(stage)) {
        if (item.owner && marked(*item.owner) == picked) _chosen.push_back(item);
    }
    _chosenPass.members.clear();  // it serves each stage in turn, from either store
    Prepare(_chosenPass, _chosen, _list.storeOf(stage), kind);
    DrawRuns();
    glEnable(GL_DEPTH_TEST);  // after a sprite drawn on top
}

}  // namespace karn
