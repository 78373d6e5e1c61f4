#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

class Animator;
class Renderer;

/// A statue that sinks with every camera turn. During the fourth, the crystal with her father rises.
class TempLabCrystalSecret : public Behaviour {
public:
    static constexpr float moveUnit = 3.5f;  // a turn's worth
    static constexpr float totalUnit = 11.5f;

    Ref<Object> statue;
    Ref<Object> crystalGroup;  // rises to local height 7
    Ref<Object> father;
    Ref<Animator> fatherAnim;  // "struggleA"

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnTurnStarted();
    void OnTurning();
    void OnReleased();
    void CheckTarget();

    float prePosY = 0;           // its height when the turn began
    bool _underFingers = false;  // it follows the turn until the release, and then settles
    bool showedResult = false;
    std::optional<float> startStatuePosY;
};

/// A crystal that loses 0.5 of its "_distAmt" whenever the camera stops.
class TempCrystalDistortion : public Behaviour {
public:
    Ref<Renderer> cyrstalMesh;

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnCameraStopped();
};

/// A skull that is whole only when seen from the left; from elsewhere its pieces scatter along their z.
class tempSkull : public Behaviour {
public:
    std::vector<Ref<Object>> _pieces;
    Vec3 _localPos;  // of every piece, when whole

    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnCameraStopped();
};

}  // namespace karn
