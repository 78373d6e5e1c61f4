#pragma once

#include <vector>

#include "game/core/state_machine.h"

namespace karn {

class Light;
class LightBeam;

/// Lights the current environment's rig and darkens the others after each level load. In magic light, while
/// the world turns, that rig goes dark too.
class LightManager : public Behaviour, public Single<LightManager> {
public:
    struct EnvLight {
        EnvType envType = EnvType::Mine;
        Ref<Object> globalLight;
        Ref<Object> cameraLight;  // turns with the camera

        void Describe(Fields& fields);
    };

    std::vector<EnvLight> envLights;

    void Describe(Fields& fields) override;

    void ToNormalLight(bool blend, float dur) { SetLight(false, blend, dur); }
    void ToMagicLight(bool blend, float dur) { SetLight(true, blend, dur); }
    void ToNormalLight() { ToNormalLight(false, 1); }

    static std::vector<Ref<Light>> GetAllLights(Object& xform);
    static std::vector<Ref<LightBeam>> GetAllLightBeams(Object& xform);

private:
    /// The lights and beams below one object, with the strengths they were authored at.
    class Group {
    public:
        explicit Group(Object& root);

        void Set(Object& root, bool on) const;
        void Blend(Object& root, bool on, float dur) const;

    private:
        struct LitBeam {
            Ref<LightBeam> beam;
            float alphaInside, alphaOutside;
        };

        void SetStrength(float share) const;

        std::vector<std::pair<Ref<Light>, float>> _lights;
        std::vector<LitBeam> _beams;
    };

    struct EnvLightData {
        Group globalLight, cameraLight;
    };

    void OnCreated() override;
    void OnEnabled() override;

    void SetLight(bool isMagic, bool blend, float dur);
    void SetEnvLight(EnvType envType, bool isMagic);
    void BlendEnvLight(EnvType envType, bool isMagic, float dur);

    std::vector<EnvLightData> _lightData;  // in step with `envLights`
};

/// A set of lights that share one intensity.
class EnvLight : public Behaviour, public Single<EnvLight> {
public:
    std::vector<Ref<Light>> lights;

    void Describe(Fields& fields) override;

    /// A negative intensity stands for the default.
    void SetIntensity(float i);
    void SetDefaultIntensity() { SetIntensity(_defaultIntensity); }

private:
    void OnCreated() override { RegisterInstance(); }

    float _defaultIntensity = 1;
};

}  // namespace karn
