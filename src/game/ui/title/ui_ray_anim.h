#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

class Image;

/// One group of the title's rays: a soft wedge, then its bright cores. Each image has a parent of its own,
/// which grows along its x axis.
class UiRayAnim : public Behaviour {
public:
    std::vector<Ref<Image>> rays;
    bool IsAvailable = true;  // not flashing

    void Describe(Fields& fields) override;

    /// Flashes once after a random wait, and then rests; in real time.
    void StartAnimation(bool isLong, Action onComplete);

private:
    void OnStarted() override;

    void AnimateRay(bool isLong, Action onComplete);
};

}  // namespace karn
