/*
 * Switches groups of lights and beams by environment, either at once or over time. OnCreated
 * records each group's authored strengths in _lightData, at the same index as its rig in
 * envLights. Later switches multiply those records by 0 or 1 instead of changing the present
 * values, so repeated switching does not drift. SetLight reads the current environment and passes
 * it to SetEnvLight for a jump or to BlendEnvLight for tweens, and both end tweens already running
 * on a light before giving it a new strength.
 */
#include "game/core/look/light_manager.h"

#include "engine/content/fields.h"
#include "engine/graphics/light.h"
#include "engine/tween/tween.h"
#include "game/core/level/level_manager.h"
#include "game/core/utils/effects.h"

namespace karn {
namespace {

// A beam's inside and outside alpha tweens share one id.
constexpr std::string_view VLB_AI_TWEEN = "_VLB_AI";
constexpr std::string_view VLB_AO_TWEEN = VLB_AI_TWEEN;

std::string BeamTweenId(const LightBeam& beam, std::string_view suffix = VLB_AI_TWEEN) {
    return Utils::GetObjectTweenID(beam.object(), suffix);
}

}  // namespace

LightManager::Group::Group(Object& root) {
    // The strengths are read from the lights as they stand, so a Group has to be built before
    // anything dims them. A light found at 0.8 comes back to 0.8 later.
    for (const Ref<Light>& light : GetAllLights(root)) _lights.emplace_back(light, light->intensity);
    for (const Ref<LightBeam>& beam : GetAllLightBeams(root))
        _beams.push_back({beam, beam->alphaInside, beam->alphaOutside});
}

void LightManager::Group::Set(Object& root, bool on) const {
    root.SetActive(on);
    SetStrength(on ? 1 : 0);
}

void LightManager::Group::SetStrength(float share) const {
    for (const auto& [light, intensity] : _lights) {
        // A tween left running would overwrite the intensity set on the next line.
        KillTweens(light);
        light->intensity = intensity * share;
    }
    for (const LitBeam& lit : _beams) {
        // One kill is enough for the inside and the outside alpha, as their tweens carry the same
        // id.
        KillTweens(BeamTweenId(*lit.beam));
        lit.beam->alphaInside = lit.alphaInside * share;
        lit.beam->alphaOutside = lit.alphaOutside * share;
    }
}

void LightManager::Group::Blend(Object& root, bool on, float dur) const {
    // A group that was off is made dark before it is activated, so it fades in instead of flashing
    // at its last strength. One that is already on keeps its present strength as the starting
    // point, so a fade can be turned round halfway without a jump.
    if (on && !root.activeByItself()) {
        SetStrength(0);
        root.SetActive(true);
    }
    const float share = on ? 1 : 0;
    for (const auto& [light, intensity] : _lights) {
        KillTweens(light);
        const Tween blend = TweenField(light, light->intensity, intensity * share, dur).Ease(Ease::InOutQuad);
        // All the tweens here last equally long, so the first light's can switch the root off for
        // the whole group, once the fade is over.
        if (!on && light == _lights.front().first)
            blend.OnComplete(&root, [&root] { root.SetActive(false); });
    }
    for (const LitBeam& lit : _beams) {
        LightBeam& beam = *lit.beam;
        // Must come before both tweens are made: a kill between them would also end the first,
        // which has the same id.
        KillTweens(BeamTweenId(beam));
        TweenField(beam, beam.alphaInside, lit.alphaInside * share, dur)
            .Ease(Ease::InOutQuad)
            .Id(BeamTweenId(beam));
        TweenField(beam, beam.alphaOutside, lit.alphaOutside * share, dur)
            .Ease(Ease::InOutQuad)
            .Id(BeamTweenId(beam, VLB_AO_TWEEN));
    }
}

void LightManager::EnvLight::Describe(Fields& fields) {
    fields("envType", envType);
    fields("globalLight", globalLight);
    fields("cameraLight", cameraLight);
}

void LightManager::Describe(Fields& fields) {
    fields("envLights", envLights);
}

void LightManager::OnCreated() {
    RegisterInstance();
    for (const EnvLight& rig : envLights)
        _lightData.push_back({Group(*rig.globalLight), Group(*rig.cameraLight)});
}

void LightManager::OnEnabled() {
    Listen<LightManager, void>(LevelManager::levelLoadedEvent, &LightManager::ToNormalLight);
}

std::vector<Ref<Light>> LightManager::GetAllLights(Object& xform) {
    return xform.GetAllBelow<Light>(true);
}

std::vector<Ref<LightBeam>> LightManager::GetAllLightBeams(Object& xform) {
    return xform.GetAllBelow<LightBeam>(true);
}

void LightManager::SetLight(bool isMagic, bool blend, float dur) {
    const EnvType envType = LevelManager::Instance().CurEnvType();
    if (blend) {
        BlendEnvLight(envType, isMagic, dur);
    } else {
        SetEnvLight(envType, isMagic);
    }
}

void LightManager::SetEnvLight(EnvType envType, bool isMagic) {
    const auto set = [this](size_t i, bool on) {
        _lightData[i].globalLight.Set(*envLights[i].globalLight, on);
        _lightData[i].cameraLight.Set(*envLights[i].cameraLight, on);
    };
    // Everything is switched off before one rig is lit. In a single pass, a later rig that shares
    // a group with the lit one would darken it again.
    for (size_t i = 0; i < envLights.size(); ++i) set(i, false);
    // In magic light the condition fails at once and all rigs stay dark. Otherwise the first rig
    // of this environment is lit and the search ends.
    for (size_t i = 0; i < envLights.size() && !isMagic; ++i) {
        if (envLights[i].envType == envType) return set(i, true);
    }
}

void LightManager::BlendEnvLight(EnvType envType, bool isMagic, float dur) {
    // Environments may share a group, which must then not be blended off.
    EnvLight target;
    const EnvLightData* strengths = nullptr;
    for (size_t i = 0; i < envLights.size(); ++i) {
        if (envLights[i].envType != envType) continue;
        target = envLights[i];
        if (!strengths) strengths = &_lightData[i];
    }
    for (size_t i = 0; i < envLights.size(); ++i) {
        const EnvLight& rig = envLights[i];
        // Rigs of the current environment are left to the two calls at the end, which know whether
        // they should light up or go dark.
        if (rig.envType == envType) continue;
        if (rig.globalLight != target.globalLight)
            _lightData[i].globalLight.Blend(*rig.globalLight, false, dur);
        if (rig.cameraLight != target.cameraLight)
            _lightData[i].cameraLight.Blend(*rig.cameraLight, false, dur);
    }
    // An environment without a rig ends here, with the rigs of all the others already fading out.
    if (!strengths) return;
    strengths->globalLight.Blend(*target.globalLight, !isMagic, dur);
    strengths->cameraLight.Blend(*target.cameraLight, !isMagic, dur);
}

void EnvLight::Describe(Fields& fields) {
    fields("lights", lights);
}

void EnvLight::SetIntensity(float i) {
    // Zero is a real intensity and darkens the lights; only values below it select the default. So
    // -1 gives 1, and 0 gives 0.
    for (const Ref<Light>& light : lights) light->intensity = i < 0 ? _defaultIntensity : i;
}

}  // namespace karn
