/*
 * Changes the colours of the ghost world's backgrounds through their materials. One path starts at
 * the camera's wall event and goes through ChapterWolrdbBg to each panel, which picks its
 * treatment by layer. The other is the colour manager, which sets its on colours at once when
 * enabled and fades one direction when asked. The static helpers do the same kind of work on any
 * list of renderers.
 */
#include "game/story/scenery/ghost_world_backgrounds.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "game/control/camera/game_camera.h"

namespace karn {

namespace {

constexpr float kColoringDur = 0.4f;

void Saturate(Renderer& renderer) {
    TweenFloat(renderer.material(), "_Desat", 0, kColoringDur);
    TweenColor(renderer.material(), kWhite, kColoringDur);
}

}  // namespace

void WorldbBgPanel::Describe(Fields& fields) {
    fields("isFirstLayer", isFirstLayer);
}

void WorldbBgPanel::SetColored() {
    Renderer& panel = *object().Get<Renderer>();
    if (!isFirstLayer) {
        Saturate(panel);
        return;
    }
    TweenColor(panel, "_Color2", {0.96f, 0.94f, 0.85f});
    TweenColor(panel, "_Color3", {0.94f, 0.87f, 0.81f});
    TweenColor(panel, "_Color4", {0.94f, 0.85f, 0.82f});
    TweenColor(panel, "_Color5", {0.94f, 0.84f, 0.866f});
}

void WorldbBgPanel::TweenColor(Renderer& r, std::string_view name, Color color) {
    // The member hides the free functions of the same name, so the namespace must be spelled out
    // to reach them.
    karn::TweenColor(r.material(), name, color, kColoringDur);
}

void ChapterWolrdbBg::Describe(Fields& fields) {
    fields("bgPanels", bgPanels);
}

void ChapterWolrdbBg::OnEnabled() {
    // A preview of the scenery has no camera rig.
    if (const Ref<GameCamera> camera = GameCamera::InstanceOrNone())
        Listen(camera->OnSetWall, &ChapterWolrdbBg::SetWall);
}

void ChapterWolrdbBg::SetWall(bool state) {
    // Only the walls coming on has an effect; when they go off, the panels keep their colours.
    if (!state) return;
    for (const Ref<WorldbBgPanel>& panel : bgPanels) panel->SetColored();
}

void ChapterWolrdbBg::SetColored(const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer>& renderer : renderers) Saturate(*renderer);
}

void ChapterWolrdbBg::SetDesat(const std::vector<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer>& renderer : renderers) {
        // Set at once, without a tween, unlike the way back in Saturate.
        renderer->material().SetFloat("_Desat", 0.5f);
        renderer->material().SetColor(kGrey);
    }
}

void WorldbBackgroundInfo::Describe(Fields& fields) {
    fields("Renders", Renders);
    fields("OnColors", OnColors);
    fields("OffColors", OffColors);
    fields("Direction", Direction);
}

void WorldbBGColorManager::Describe(Fields& fields) {
    fields("backgrounds", backgrounds);
}

void WorldbBGColorManager::OnEnabled() {
    for (const WorldbBackgroundInfo& background : backgrounds) {
        for (const Ref<Renderer>& renderer : background.Renders) {
            // The number of on colours sets how many materials are touched. With two colours, a
            // third material keeps its own, and a renderer with only one makes at() throw.
            for (size_t i = 0; i < background.OnColors.size(); ++i)
                renderer->materials().at(i)->SetColor(background.OnColors[i]);
        }
    }
}

void WorldbBGColorManager::SetDirection(CameraDirection direction) {
    for (const WorldbBackgroundInfo& background : backgrounds) {
        if (background.Direction != direction) continue;
        for (const Ref<Renderer>& renderer : background.Renders) {
            // OffColors must be at least as long as OnColors, or at() throws. The fade waits 0.7
            // seconds and takes 0.3, so it is over after one second.
            for (size_t i = 0; i < background.OnColors.size(); ++i)
                TweenColor(*renderer->materials().at(i), background.OffColors.at(i), 0.3f)
                    .Delay(0.7f)
                    .Ease(Ease::InBack);
        }
        // The first entry with this direction is the only one faded, so all its renderers belong
        // in one entry.
        return;
    }
}

}  // namespace karn
