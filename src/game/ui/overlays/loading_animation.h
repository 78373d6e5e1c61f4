#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace karn {

class Image;

/// The eye that looks about while a level loads, in real time. Its child "Eye" gives the eyeball its size.
class LoadingAnimation : public Behaviour {
public:
    struct EyeBallMoveInfo {
        Vec3 Direction;  // times `radius`
        Vec3 Scale = kOne;

        void Describe(Fields& fields);
    };

    std::vector<EyeBallMoveInfo> eyeBallMoveInfos;
    Ref<Object> target;  // the eyeball
    std::vector<Ref<Image>> images;
    float _blendDur = 0.3f;

    void Describe(Fields& fields) override;

    /// Shown with a level's name, it loads that level once it has blended in. Only the latest call counts.
    void SetEnabled(bool state, bool blend, std::string_view levelName);

private:
    void OnComplete(bool state, const std::string& levelName);
    void MoveEyeBall();
    void StopEyeBall();
    void Glance(Vec2 position, Vec3 scale, Action then);

    bool _completeSet = false;
    float radius = 0;  // of the eyeball's travel
};

}  // namespace karn
