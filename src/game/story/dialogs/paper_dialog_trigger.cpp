/*
 * Takes a paper from its idle motion to its place in the album, and stores and checks such papers
 * as level data. DoPreShowFx, Show and Close each start their tweens and return at once with the
 * seconds these need. `_screenPos` carries the resting place of the album's pages from Show to
 * OnCompleteClose. Show saves the paper under a key, and PaperDialogData looks up the same key
 * when it builds the object.
 */
#include "game/story/dialogs/paper_dialog_trigger.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/graphics/light.h"
#include "engine/math/random.h"
#include "engine/system/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/level/level_loader.h"
#include "game/core/level/level_manager.h"
#include "game/core/progress/progress_manager.h"
#include "game/core/utils/effects.h"
#include "game/story/stagecraft.h"
#include "game/ui/hints/tutorial_manager.h"
#include "game/ui/screens/collectable_scroll_screen.h"
#include "game/ui/ui_manager.h"

namespace karn {

namespace {

constexpr float kDroppedHeight = -0.5f;
constexpr float kAlbumInDur = 0.7f;
constexpr float kAlbumOutDur = 0.6f;
constexpr float kPictureDelay = 0.8f;
constexpr float kPictureFlight = 1;
constexpr float kFlashDur = 0.2f;  // each way

CollectableScrollScreen& Album() {
    return *UIManager::Instance().collectableScreen;
}

float CanvasHeight() {
    return UIManager::Instance().GetScreenSize().y;
}

// Keeps x, so that the pages move straight up and down. The result is a world position, while
// `_screenPos` is a local one, so the two are not interchangeable.
Vec3 BelowTheScreen(const Object& pages) {
    return {pages.position().x, -CanvasHeight(), 0};
}

// Saving and looking up must agree on this form, so both call this function: chapter "cave" and
// image "03" give "cave_03".
std::string KeyOf(const std::string& chapterName, const std::string& imageName) {
    return chapterName + "_" + imageName;
}

/// Flies a picture from below the screen into its place on the page, where its outline flashes.
void FlyIntoPlace(Object& picture) {
    // The page's own layout is the target of the flight, so it is read before the picture is moved
    // away. The delay of 0.8 seconds lets the album finish its slide of 0.7 first.
    const Vec3 place = picture.localPosition();
    const Vec3 angles = picture.localEuler();
    picture.SetActive(true);
    picture.SetLocalPosition({place.x, -1.5f * CanvasHeight(), 0});
    picture.SetLocalEuler({0, 0, 20});
    TweenLocalPosition(picture, place, kPictureFlight).Delay(kPictureDelay);
    TweenLocalRotation(picture, angles, kPictureFlight).Delay(kPictureDelay);

    const Ref<ImageOutline> outline = picture.Get<ImageOutline>();
    if (!outline) return;
    // Two yoyo loops make one flash, there and back. It starts at 0.8 + 1 = 1.8 seconds, when the
    // picture lands, and ends at 2.2.
    for (const Tween& flash : {TweenColor(*outline, kWhite.WithAlpha(0.8f), kFlashDur),
                               TweenEffectDistance(*outline, {4, -4}, kFlashDur)})
        flash.Delay(kPictureDelay + kPictureFlight).Ease(Ease::InOutQuad).Loops(2, LoopType::Yoyo);
}

}  // namespace

void PaperDialogTrigger::Describe(Fields& fields) {
    BaseDialogTrigger::Describe(fields);
    fields("chapterName", chapterName);
    fields("imageName", imageName);
    fields("paperMesh", paperMesh);
    fields("group", group);
    fields("easeCurve", easeCurve);
    fields("balloon", balloon);
    fields("volumnLight", volumnLight);
    fields("particlesGroup", particlesGroup);
}

void PaperDialogTrigger::Init() {
    BaseDialogTrigger::Init();
    Utils::ClampCurve(easeCurve);
    StartIdleMove(false);
}

void PaperDialogTrigger::OnDestroyed() {
    KillTweens(lightTweenId);
}

void PaperDialogTrigger::AnimateIn(float dur) {
    TweenScale(group, kOne, dur);
}

void PaperDialogTrigger::StartIdleMove(bool blendBalloon) {
    // A paper that is taken or open gets no idle motion. The balloon's endless breathing is killed
    // first, since it would go on setting the scale against the shrinking tween.
    if (_pickedUp || _opened) {
        KillTweens(balloon);
        if (blendBalloon) {
            TweenScale(balloon, kZero, 0.5f)
                .Ease(Ease::InBack)
                .OnComplete(this, &PaperDialogTrigger::DisableMesh);
        } else {
            DisableMesh();
        }
        TweenScale(paperMesh, kZero, 0.2f);
        return;
    }

    // The duration grows with the angle, 0.02 seconds for each unit, so papers tumble at the same
    // average speed whatever rotation they draw: an angle of 90 takes 1.8 seconds.
    const Quat tumble = RandomRotation();
    TweenScale(paperMesh, kOne, 0.2f);
    TweenRotation(paperMesh, tumble.euler(), Angle(paperMesh->rotation(), tumble) * 0.02f)
        .Ease(Ease::InOutQuad)
        .Loops(-1, LoopType::Yoyo);
    for (const Ref<Object>& sparkle : particlesGroup->children())
        sparkle->SetLocalScale(Vec3::All(RandomFloat(0.03f, 0.15f)));
    TweenScale(balloon, Vec3::All(1.2f), 1).Ease(easeCurve).Loops(-1, LoopType::Yoyo);
    Spin(*particlesGroup, 1);
    TweenField(volumnLight, volumnLight->range, 6, 0.8f).Loops(-1, LoopType::Yoyo).Id(lightTweenId);
}

// Sets the height at which DoPreShowFx ends its drop, so a paper that starts out as taken rests
// just where a freshly taken one does.
void PaperDialogTrigger::DisableMesh() {
    paperMesh->parent()->SetLocalPosition(kUp * kDroppedHeight);
    balloon->SetActive(false);
    KillTweens(lightTweenId);
    KillTweens(particlesGroup);
}

float PaperDialogTrigger::DoPreShowFx() {
    constexpr float kDelay = 0.2f, kDrop = 1;
    TweenLocalPositionY(paperMesh->parent(), kDroppedHeight, kDrop)
        .Delay(kDelay)
        .Ease(Ease::InQuad)
        .OnComplete(this, [this] {
            // The endless tumble must be killed before the new scaling starts, because killing the
            // mesh's tweens afterwards would end that one too.
            KillTweens(paperMesh);
            TweenScale(paperMesh, Vec3::All(0.6f), 0.5f);
        });
    TweenScale(particlesGroup, kZero, kDrop).Delay(kDelay).Ease(Ease::InBack);
    return kDelay + kDrop;
}

float PaperDialogTrigger::Show() {
    const Ref<Object> page = Album().GetScreen(chapterName);
    // Read before the page is checked, because OnCompleteClose puts the pages back here even when
    // no page was found and SlideAlbumIn never ran.
    _screenPos = Album().screen->localPosition();
    if (!page) {
        LogWarning("chapterName '{}' not found!", chapterName);
        return 0;
    }
    const Ref<Object> picture = FindNewPicture(*page);

    SlideAlbumIn();
    if (picture) FlyIntoPlace(*picture);
    // The paper is saved whether or not a picture flies. That only changes the returned time: 0.8
    // + 1 + 0.4 = 2.2 seconds with a flight, 0.8 without.
    ProgressManager::Instance().SaveBonusCollectable(LevelManager::Instance().CurLevelName(),
                                                     KeyOf(chapterName, imageName));
    TheSound().PlayUISound("collectable_start");
    return picture ? kPictureDelay + kPictureFlight + 2 * kFlashDur : kPictureDelay;
}

Ref<Object> PaperDialogTrigger::FindNewPicture(Object& page) const {
    const Ref<Object> picture = Album().GetImage(page, imageName);
    if (!picture) {
        LogWarning("imageName '{}' not found under {}", imageName, chapterName);
    } else if (picture->activeByItself()) {
        // FlyIntoPlace activates a picture, so an active one is already on the page and gets no
        // second flight.
        LogWarning("Image {} - {} is already loaded!", chapterName, imageName);
        return nullptr;
    }
    return picture;
}

void PaperDialogTrigger::SlideAlbumIn() {
    UIManager::Instance().LoadCollectableScreenInst();
    Album().FocusScreen(chapterName, false);
    Album().SetContentOnly(true);
    TutorialManager::Instance().SetCovered(true);

    Object& pages = *Album().screen;
    _screenPos = pages.localPosition();
    pages.SetPosition(BelowTheScreen(pages));
    TweenLocalPosition(pages, _screenPos, kAlbumInDur).Ease(Ease::OutBack);

    const LevelLoader& loader = LevelLoader::Instance();
    if (!loader.background) return;
    // The backdrop starts fully clear and fades to its usual colour at half opacity, in step with
    // the slide of the pages.
    loader.background->color = kClear;
    TweenColor(*loader.background, loader.bgColor.WithAlpha(0.5f), kAlbumInDur);
}

float PaperDialogTrigger::Close() {
    // The backdrop's tween comes first, so that it has ended when play mode restores its colour.
    if (const Ref<Image> backdrop = LevelLoader::Instance().background)
        TweenColor(*backdrop, kClear, kAlbumOutDur).Ease(Ease::InQuad);
    Object& pages = *Album().screen;
    TweenPosition(pages, BelowTheScreen(pages), kAlbumOutDur)
        .Ease(Ease::InBack)
        .OnComplete(this, &PaperDialogTrigger::OnCompleteClose);
    TheSound().PlayUISound("collectable_end");
    return kAlbumOutDur;
}

void PaperDialogTrigger::OnCompleteClose() {
    // SlideAlbumIn takes the resting place from wherever the pages stand, so they must go back
    // now. Left below the screen, that would become the target of the next slide.
    Album().screen->SetLocalPosition(_screenPos);
    UIManager::Instance().LoadPlayModeInst();
    Album().SetContentOnly(false);
    TutorialManager::Instance().SetCovered(false);
}

void PaperDialogData::DescribeSettings(Fields& fields) {
    fields("triggerOnce", triggerOnce);
    fields("colliderSize", colliderSize);
    fields("chapterName", chapterName);
    fields("imageName", imageName);
}

Object& PaperDialogData::CreateObject(std::string_view levelName) {
    Object& paper = ObjectData::CreateObject();
    // `levelName` has to be the name that CurLevelName gives while the level is played, since Show
    // saves under that one.
    if (ProgressManager::Instance().HasBonusCollectable(std::string(levelName),
                                                        KeyOf(chapterName, imageName)))
        paper.Get<PaperDialogTrigger>()->SetPickedUp(true);
    return paper;
}

void PaperDialogData::SetData(Object& go) {
    ObjectData::SetData(go);
    go.Get<BoxCollider>()->size = colliderSize;
}

void PaperDialogData::GetData(Object& go) {
    ObjectData::GetData(go);
    colliderSize = go.Get<BoxCollider>()->size;

    // The album is hidden during play, and hands its pages over to its row when it is built.
    Ref<Object> page = Album().GetScreenEditor(chapterName);
    if (!page) page = Album().GetScreen(chapterName);
    if (!page) {
        // A failed lookup only marks the data and logs; the picture is looked for once the page is
        // known to exist.
        _status = false;
        LogError("chapterName not found: {} - {}", go.name, chapterName);
    } else if (!Album().GetImage(*page, imageName)) {
        _status = false;
        LogError("imageName not found: {} - {}", go.name, imageName);
    }
}

}  // namespace karn
