/*
 * Puts a camera's finished scene through its full-screen effects. Paint takes the settings from a
 * volume and runs Blur only if bloom or glow is above 0; Finish then combines the scene with the
 * blurred light in the target. Blur leaves its result in _blurred[0], the one level that Finish
 * reads. The passes overwrite their surface with blending off, except on Blur's way back up.
 */
#include "backend/gl/post_painter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/post_processing.h"

namespace karn {
namespace {

constexpr int kBlurHeight = 216;  // whatever the screen's, so that light spills equally far on all
constexpr float kRestingGlow = 0.08f;
constexpr float kTurningGlow = 0.75f;

Vec2 TexelOf(const Surface& surface) {
    return {1 / static_cast<float>(surface.width()), 1 / static_cast<float>(surface.height())};
}

}  // namespace

float PostPainter::GlowOf(const Camera& camera) {
    const Ref<Material> material = camera.imageMaterial();
    // A missing material or texture gives 0, so callers need only this number to know whether
    // there is a glow.
    if (!material || !GetGlobalTexture("_GlowTex") || !GetGlobalTexture("_GlowDepth")) return 0;
    // With a strength of 2 and _Rotating at 0.5 the result is 2 * 0.415 = 0.83.
    return material->GetFloat("_Strength") *
           Lerp(kRestingGlow, kTurningGlow, Clamp01(GetGlobalFloat("_Rotating")));
}

void PostPainter::Paint(const Camera& camera, const Surface& scene, const Surface& target) {
    PostProcessVolume none;
    none.bloom.enabled = none.vignette.enabled = false;
    const auto& volumes = PostProcessVolume::AllLive();
    // The last live volume wins outright; volumes are not mixed. `none` has to outlive this
    // reference.
    const PostProcessVolume& volume = volumes.empty() ? none : *volumes.back();

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const float bloom = volume.bloom.enabled ? volume.bloom.intensity : 0;
    const float glow = GlowOf(camera);
    const bool spills = bloom > 0 || glow > 0;
    if (spills) Blur(camera, scene, bloom, glow);
    // Follows Blur, which binds surfaces of its own. Finish binds none and draws into the target
    // chosen here.
    target.Discard();
    Finish(scene, volume, spills);
}

void PostPainter::Blur(const Camera& camera, const Surface& scene, float bloom, float glow) {
    // The shift applies to the whole quotient. A scene of 1920 by 1080 gives 384 by 216, 192 by
    // 108, 96 by 54 and 48 by 27; the max keeps a narrow scene at least one pixel wide.
    for (size_t i = 0; i < _blurred.size(); ++i)
        _blurred[i].Fit({std::max(kBlurHeight * scene.width() / scene.height() >> i, 1), kBlurHeight >> i});

    const GLuint glowColor = _textures.Of(GetGlobalTexture("_GlowTex"));
    const GLuint glowDepth = _textures.Of(GetGlobalTexture("_GlowDepth"));
    _blurred[0].Bind();
    _gather.Use();
    _gather.SetTexture("uScene", 0, scene.color());
    _gather.SetTexture("uSceneDepth", 1, scene.depth());
    _gather.SetTexture("uGlow", 2, glowColor);
    _gather.SetTexture("uGlowDepth", 3, glowDepth);
    _gather.Set("uTexel", TexelOf(_blurred[0]));
    _gather.Set("uClips", Vec2{camera.nearClip, camera.farClip});
    _gather.Set("uAmounts", Vec2{bloom, glow});
    _triangle.Draw(_stats);

    const auto blur = [this](size_t from, size_t to) {
        _blurred[to].Bind();
        _blur.SetTexture("uSource", 0, _blurred[from].color());
        _blur.Set("uTexel", TexelOf(_blurred[from]));
        _triangle.Draw(_stats);
    };
    // The lambda sets uniforms without choosing a program, so this has to come before its first
    // call.
    _blur.Use();
    for (size_t i = 1; i < _blurred.size(); ++i) blur(i - 1, i);
    // On the way back each level keeps a share of its own, sharper light.
    constexpr float kWideShare = 0.72f;
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, kWideShare);
    // Each step up mixes 0.72 of the wider level with 0.28 of what the sharper one holds. After
    // three steps the smallest level makes up 0.72 cubed, about 0.37, of the result.
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    for (size_t i = _blurred.size() - 1; i > 0; --i) blur(i, i - 1);
    glDisable(GL_BLEND);
}

void PostPainter::Finish(const Surface& scene, const PostProcessVolume& volume, bool spills) {
    // Disabled grading is replaced by default values, so the shader needs no switch for it.
    const PostProcessVolume::ColorGrading grading =
        volume.colorGrading.enabled ? volume.colorGrading : PostProcessVolume::ColorGrading{};
    _finish.Use();
    _finish.SetTexture("uScene", 0, scene.color());
    // Without spill the sampler still gets a valid texture, and uSpills tells the shader which
    // case it is.
    _finish.SetTexture("uSpill", 1, spills ? _blurred[0].color() : scene.color());
    _finish.Set("uSpills", spills ? 1.0f : 0.0f);
    _finish.Set("uBulge", volume.lensDistortion.enabled ? volume.lensDistortion.intensity / 100 : 0);
    // Saturation is in percent around 0: -100 becomes a factor of 0, and 0 a factor of 1.
    _finish.Set("uGrading", grading.lift.WithAlpha(1 + grading.saturation / 100));
    _finish.Set("uVignette",
                volume.vignette.color.WithAlpha(volume.vignette.enabled ? volume.vignette.intensity : 0));
    _triangle.Draw(_stats);
}

}  // namespace karn
