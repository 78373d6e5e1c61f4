#pragma once

#include "engine/math/color.h"
#include "game/core/base_behavior.h"
#include "game/machines/platforms/part_spread.h"

namespace karn {

class ParticleSystem;
class Renderer;

/// Breaks a group of parts apart and gathers them again, for content that asks: it answers the messages
/// "Split" and "Reset".
class PlatformSplitter : public BaseBehavior {
public:
    Vec2 localXMultRange{0.3f, 0.4f};
    Vec2 localZMultRange{0.3f, 0.4f};
    Ref<Object> partsGroup;
    float _preDur = 0.3f;
    float _splitDur = 0.3f;
    std::vector<Ref<ParticleSystem>> _activatingPSs;
    Ref<Object> _meshGroup;  // optional; flinches before the parts move

    // Content may give these, but they do not show.
    Color _highLightColor;
    std::vector<Color> _defaultColors;
    std::vector<Ref<Renderer>> _coloredMeshes;
    std::vector<Color> _defaultColoredMeshes;

    void Describe(Fields& fields) override;
    void Init() override;
    bool Receive(const Message& message) override;

    void SetSplit(bool state, bool blend);
    void Split(bool blend);
    void Reset();
    void EnableActivatingParticles();

private:
    void Flinch(float scale);

    bool _splitted = false;
    PartSpread _spread;
};

}  // namespace karn
