#pragma once

#include <string>
#include <string_view>

#include "engine/math/curve.h"
#include "game/core/level/object_data.h"
#include "game/story/dialogs/base_dialog_trigger.h"

namespace karn {

class Light;

/// A paper in a glowing balloon. When she walks up to it the album slides in, the paper's picture flies
/// into its place on the page and is saved; one tap puts the album away. The object needs a box volume.
class PaperDialogTrigger : public BaseDialogTrigger {
public:
    /// Shared by all papers: taking one stills the light of every other.
    static constexpr std::string_view lightTweenId = "LightTween";

    std::string chapterName;  // the album's page
    std::string imageName;    // the picture on that page
    Ref<Object> paperMesh;    // its parent is the part that drops
    Ref<Object> group;        // everything that shows
    Curve easeCurve;          // of the balloon's breathing
    Ref<Object> balloon;
    Ref<Light> volumnLight;
    Ref<Object> particlesGroup;  // each child is a sparkle

    void Describe(Fields& fields) override;
    void Init() override;
    void OnDestroyed() override;

    void Hide() { group->SetLocalScale(kZero); }
    void AnimateIn(float dur);

protected:
    float DoPreShowFx() override;
    float Show() override;
    void PostShow() override { StartIdleMove(true); }
    void NextLine() override { DoClose(); }
    float Close() override;

private:
    void StartIdleMove(bool blendBalloon);
    void DisableMesh();
    Ref<Object> FindNewPicture(Object& page) const;
    void SlideAlbumIn();
    void OnCompleteClose();

    Vec3 _screenPos;  // where the album's pages rest
};

class PaperDialogData : public ObjectData {
public:
    bool triggerOnce = true;
    Vec3 colliderSize{3, 3, 3};
    std::string chapterName;
    std::string imageName;

    /// A paper that the progress holds for `levelName` is made already taken.
    Object& CreateObject(std::string_view levelName);
    void SetData(Object& go) override;
    /// Also checks that the album holds the page and the picture.
    void GetData(Object& go) override;

protected:
    void DescribeSettings(Fields& fields) override;
    Ref<Component> GetScript(Object& go) override {
        return RequireScript<PaperDialogTrigger>(go, "BaseDialogTrigger");
    }
};

}  // namespace karn
