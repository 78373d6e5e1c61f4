/*
 * Animates the ghosts by sliding texture offsets and moving objects, and fades a secret according
 * to the camera's direction. TempGhostBg and TempWorldbGhostAnimation are driven by named
 * messages, and their Receive returns false for names they don't know. Both kill a material's
 * running tweens before they bring a strip to rest, since an endless scroll would otherwise go on
 * writing the same offset. TempWorldbSecret instead listens for the camera's stop and keeps a flag
 * that ends it until it is next enabled.
 */
#include "game/story/props/ghost_world_props.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/math/random.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/story/stagecraft.h"

namespace karn {

namespace {

constexpr std::string_view kStrip = "_MainTex";
constexpr Vec2 kStripStart{0, 0.5f};
constexpr Vec2 kStripEnd{0, -0.5f};

}  // namespace

void TempGhostBg::Describe(Fields& fields) {
    fields("renderers", renderers);
}

void TempGhostBg::OnStarted() {
    materials = MaterialsOf(renderers);
    for (const Ref<Material>& material : materials) TweenColor(*material, material->color() * 0.7f, 0.02f);
}

bool TempGhostBg::Receive(const Message& message) {
    if (message.name == "LoopMove") {
        LoopMove();
    } else if (message.name == "Move") {
        Move();
    } else {
        return false;
    }
    return true;
}

void TempGhostBg::LoopMove() {
    for (const Ref<Material>& material : materials) {
        material->SetTextureOffset(kStrip, kStripStart);
        // A pass goes from 0.5 to -0.5, one whole texture height, so on a repeating texture the
        // restart doesn't show.
        TweenOffset(*material, kStripEnd, WholeSeconds(2, 4)).Loops(-1).Ease(Ease::Linear).Delay(0.1f);
    }
}

void TempGhostBg::Move() {
    for (const Ref<Material>& material : materials) {
        KillTweens(material);
        // The exit takes 0.95 seconds, and its completion puts the strip back at the start. The
        // return waits at least 0.96 seconds, so it sets out from there and not from the end of
        // the exit.
        TweenOffset(*material, kStripEnd, 0.95f).OnComplete(this, [material] {
            material->SetTextureOffset(kStrip, kStripStart);
        });
        // Materials with "normal" in their name, in upper or lower case, come to rest at 0.2 and
        // the others at 0.1.
        const Vec2 rest{0, Contains(ToLower(material->name()), "normal") ? 0.2f : 0.1f};
        const float delay = 0.96f + RandomFloat(0, 0.3f);
        TweenOffset(*material, rest, 0.5f + RandomFloat(0, 0.3f)).Delay(delay).Ease(Ease::OutBack);
    }
}

void TempWorldbGhost::Describe(Fields& fields) {
    fields("multiplier", multiplier);
}

void TempWorldbGhost::OnStarted() {
    // Draws anew at each call, so x and y get their own length and sign while they share one
    // duration. A length of 1 with a multiplier of 2 gives 2 or -2.
    const auto reach = [this] {
        const auto length = static_cast<float>(RandomInt(1, 3));
        return (RandomInt(0, 2) == 0 ? length : -length) * multiplier;
    };
    const float dur = RandomInt(0, 2) == 0 ? 3 : 2.5f;
    const Vec3 rest = object().localPosition();
    TweenLocalPositionX(object(), rest.x + reach(), dur).Loops(-1, LoopType::Yoyo);
    TweenLocalPositionY(object(), rest.y + reach(), dur).Loops(-1, LoopType::Yoyo);
}

void TempWorldbGhostAnimation::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("myTestIndex", myTestIndex);
    fields("state", state);
}

bool TempWorldbGhostAnimation::Receive(const Message& message) {
    if (message.name == "UpdateStateEnum") {
        UpdateStateEnum(RoundToInt(message.number));
    } else if (message.name == "UpdateStateView") {
        UpdateStateView();
    } else {
        return false;
    }
    return true;
}

bool TempWorldbGhostAnimation::UpdateStateEnum(int target) {
    const GhostState next = target == myTestIndex ? GhostState::Move : GhostState::Idle;
    // Only records the state; the strip changes when UpdateStateView is called. exchange hands
    // back the old state, which tells whether this was a change.
    return std::exchange(state, next) != next;
}

void TempWorldbGhostAnimation::UpdateStateView() {
    if (state == GhostState::Move) {
        SetMove();
    } else {
        SetIdle();
    }
}

void TempWorldbGhostAnimation::SetMove() {
    for (const Ref<Material>& material : MaterialsOf(renderers)) {
        KillTweens(material);
        const float x = material->GetTextureOffset(kStrip).x;
        // The goal is one whole texture away from the present offset, so the stream starts where
        // the strip stands, without a jump.
        TweenOffset(*material, {x - 1, 0}, WholeSeconds(2, 3))
            .Loops(-1)
            .Ease(Ease::Linear)
            .Delay(WholeSeconds(0, 1));
    }
}

void TempWorldbGhostAnimation::SetIdle() {
    constexpr float kPitch = 0.5f;  // the strip repeats itself at this distance
    for (const Ref<Material>& material : MaterialsOf(renderers)) {
        KillTweens(material);
        const float x = material->GetTextureOffset(kStrip).x;
        // Runs on to the next multiple of the pitch below x: from -1.3 the remainder is -0.3, so
        // the goal is -1.5. A strip already on a multiple goes a full pitch further, from -1 to
        // -1.5. The reset to -0.5 then looks the same, and keeps offsets from growing over many
        // rounds.
        TweenOffset(*material, {x - std::fmod(x, kPitch) - kPitch, 0}, 1).OnComplete(this, [material] {
            material->SetTextureOffset(kStrip, {-kPitch, 0});
        });
    }
}

void TempWorldbSecret::Describe(Fields& fields) {
    fields("renderers", renderers);
    fields("cameraDir", cameraDir);
    fields("disableObjects", disableObjects);
}

void TempWorldbSecret::OnEnabled() {
    Listen(GameCamera::postCameraStoppedEvent, &TempWorldbSecret::OnCameraStopped);
    hasUsed = false;
}

void TempWorldbSecret::OnCameraStopped() {
    if (hasUsed) return;
    constexpr float kDelay = 1.3f, kFadeDur = 0.3f;
    // With an empty cameraDir no direction matches, so the first stop ends the secret.
    const bool show =
        std::count(cameraDir.begin(), cameraDir.end(), StateMachine::Instance().cameraDirection) > 0;
    hasUsed = !show;
    for (const Ref<Renderer>& renderer : renderers)
        TweenFloat(renderer->material(), "_refractionAmt", show ? 0.473f : 1, kFadeDur).Delay(kDelay);
    if (show) {
        ShowObjects(true);
    } else {
        // The objects go after 1.6 seconds, when the fade is over; switched off at once, they
        // would vanish before it. When shown, they must be active before their fade begins.
        DelayedCall(kDelay + kFadeDur, {this, [this] { ShowObjects(false); }});
    }
}

void TempWorldbSecret::ShowObjects(bool show) {
    for (const Ref<Object>& part : disableObjects) part->SetActive(show);
}

}  // namespace karn
