#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace karn {

class Button;
class UiRayAnim;

/// Keeps the title alive, in real time: its rays flash and turn and its crystal breathes. It makes room when
/// the settings buttons appear, and a tap on it does what the main button below it does.
class UiTitleController : public Behaviour {
public:
    static constexpr int ALLOWED_RAY = 11;  // groups that flash at once

    std::vector<Ref<Object>> rayPivots;
    std::vector<Ref<UiRayAnim>> rays;
    Ref<Object> crystalGlowRaysParent;
    Ref<Object> crystal;
    Ref<Button> titleButton;

    int rayCount = 0;           // groups flashing now
    std::vector<int> longRays;  // which of them flash long
    bool HasStarted = false;
    bool otherButtonsOn = false;

    void Describe(Fields& fields) override;

    /// Starts the idle animation, or starts it afresh.
    void StartIdle();
    void StopIdle();
    void OnClickedTitle();
    void OnOtherButtonsShown();
    void OnOtherButtonsHid();

private:
    struct Breather {
        Ref<Object> part;
        Vec3 restScale;
    };

    void OnCreated() override;
    void OnStarted() override;

    void Breathe(const Breather& breather, Vec3 scale, float dur) const;
    void CheckRaysAnimation();
    bool CheckLongRay(int index);
    void CleanupLongRays(int index) { std::erase(longRays, index); }
    void SlideTo(float y);

    Breather _crystal;
    std::vector<Breather> _glowRays;
    float _restY = 0;
    Tween _slide;
};

/// On the settings group: tells the title when the group comes and goes.
class UiSettings : public Behaviour {
public:
    Ref<UiTitleController> title;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { title->OnOtherButtonsShown(); }
    void OnDisabled() override {
        if (title) title->OnOtherButtonsHid();
    }
};

}  // namespace karn
