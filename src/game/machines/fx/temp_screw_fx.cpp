/*
 * Previews a screw's next stop while the camera turns, then settles the look once the machine
 * moves. CameraRotatingEvent picks up a change in the previewed turn, CheckMove works out the
 * marker it leads to, and DoMove stretches the pole, shifts the parts and sets the colours.
 * OnMachineMoving later relies on the nextIndex that CheckMove left behind. Until FindObjects has
 * filled the markers, both entry points do nothing.
 */
#include "game/machines/fx/temp_screw_fx.h"

#include "engine/content/fields.h"
#include "engine/graphics/graphics_tweens.h"
#include "engine/graphics/renderer.h"
#include "engine/system/text.h"
#include "engine/tween/object_tweens.h"
#include "game/core/utils/effects.h"
#include "game/machines/fx/flourishes.h"
#include "game/machines/fx/turn_preview.h"
#include "game/machines/kinds/translate_machine.h"

namespace karn {

void TempScrewFx::Describe(Fields& fields) {
    MachineFX::Describe(fields);
    fields("translateMachine", translateMachine);
    fields("directionPole", directionPole);
    fields("topGroup", topGroup);
    fields("bottomMesh", bottomMesh);
    fields("particleGroup", particleGroup);
    fields("glowColor", glowColor);
    fields("glowDarkColor", glowDarkColor);
}

void TempScrewFx::OnEnabled() {
    Listen(GameCamera::cameraRotatingEvent, &TempScrewFx::CameraRotatingEvent);
}

void TempScrewFx::Init() {
    DelayedCall(0.2f, {this, &TempScrewFx::FindObjects});
    bottomMesh->SetParent(object());
    particleGroup->SetLocalScale(kZero);
}

void TempScrewFx::FindObjects() {
    // Without this return a second Init would append the same markers again, and the marker count
    // would no longer match the track.
    if (!indicators.empty()) return;  // a level that was only hidden is loaded again
    for (const Ref<Object>& glow : glows) {
        for (const Ref<Object>& child : glow->children()) {
            // Markers are looked up by the machine's target index, so the order of the glows and
            // of their children must follow the order of the targets.
            if (Contains(child->name, "targetIndicator")) indicators.emplace_back(*child);
            if (Contains(child->name, "targetPole")) poles.emplace_back(*child);
        }
    }
}

void TempScrewFx::SetStateChanged(bool state, bool /*blend*/) {
    if (!GameCamera::Instance().IsPowerWallChapter()) return;
    SetSaturation(state, false);
    translateMachine->PlaySound(state ? "screw_on" : "screw_off");
}

// A blend leaves the colours to the preview.
void TempScrewFx::SetSaturation(bool state, bool blend) {
    const float greyness = state ? 0 : desat;
    for (const Ref<Renderer>& mesh : SaturableMeshes()) {
        // Goes through all the materials of a mesh, so that a second one changes along with the
        // first.
        for (const Ref<Material>& material : mesh->materials()) {
            if (blend) {
                TweenFloat(*material, "_Desat", greyness, kBlendDur);
            } else {
                Saturate(*material, greyness, Tint(state), false);
            }
        }
    }
    for (const Ref<Object>& glow : glows) glow->SetActive(state);
}

void TempScrewFx::OnMachineMoving() {
    if (indicators.empty() || !translateMachine->IsMoveable()) return;
    TweenPositionY(bottomMesh, Marker(nextIndex).ObjTransform().position().y, kBlendDur);
    ShowParticles(0);
    DoReset();
}

void TempScrewFx::CameraRotatingEvent() {
    if (indicators.empty() || !translateMachine->IsMoveable() || PreviewedTurn() == direction) return;
    direction = PreviewedTurn();
    CheckMove();
}

void TempScrewFx::CheckMove() {
    const int current = translateMachine->TargetIndex();
    // The machine's count runs against the previewed sign, hence the minus. With three markers and
    // current 1, direction 1 leads to 0 and direction -1 to 2; from 0, direction 1 stays at 0. The
    // caller has ruled out an empty list, which would put the upper bound at -1, below the lower
    // one.
    nextIndex = std::clamp(current - direction, 0, static_cast<int>(indicators.size()) - 1);
    DoMove(current, nextIndex);
}

void TempScrewFx::DoMove(int last, int next) {
    // The chosen marker is recognised by its address, so the loop has to run over references into
    // the vector; copies would never match.
    for (AnimatedObject& marker : indicators)
        marker.SetScale(Vec3::All(&marker == &Marker(next) ? 0.5f : -0.4f), kBlendDur);
    for (AnimatedObject& pole : poles) pole.SetAbsoluteScale(kZero, 0.1f);

    const Vec3 from = Marker(last).ObjTransform().position();
    const Vec3 to = Marker(next).ObjTransform().position();
    KillTweens(directionPole);
    // When there is nowhere to go the pole is not moved, so it shrinks where it last stood.
    if (next != last) directionPole->SetPosition(from);
    // The pole hangs down from its origin, so the height difference serves as its scale. From
    // height 5 to 2 the scale is 3 and it reaches down; from 2 to 5 it is -3, which flips it
    // upwards.
    TweenScale(directionPole, next != last ? Vec3{1, from.y - to.y, 1} : kZero, kBlendDur);
    particleGroup->SetPosition((from + to) / 2);

    const float rise =
        Marker(next).ObjTransform().localPosition().y - Marker(last).ObjTransform().localPosition().y;
    // Going down moves only the bottom and going up only the top. With no rise both tests pass,
    // which brings both parts back to the current marker.
    if (rise <= 0) TweenPositionY(bottomMesh, to.y, kBlendDur);
    if (rise >= 0) TweenPositionY(topGroup, to.y, kBlendDur);
    ShowParticles(rise != 0 ? direction : 0);
    if (rise != 0) translateMachine->PlayScrewSound();

    // Both ends of the track count: with three markers, staying at 0 or at 2 darkens the screw,
    // while staying at 1 keeps its glow.
    const bool atEndStop = next == last && (last == 0 || last + 1 == static_cast<int>(indicators.size()));
    SetMeshColor(!atEndStop);
    Marker(next).SetColor(atEndStop ? glowDarkColor : glowColor, kBlendDur);
}

void TempScrewFx::DoReset() {
    for (AnimatedObject& marker : indicators) {
        marker.ResetSacle(kBlendDur);
        marker.SetColor(glowColor, kBlendDur);
    }
    for (AnimatedObject& pole : poles) pole.ResetSacle(kBlendDur);
    KillTweens(directionPole);
    TweenScale(directionPole, kZero, kBlendDur);
    SetMeshColor(true);
}

void TempScrewFx::SetMeshColor(bool isGlowing) {
    for (const Ref<Renderer>& mesh : meshes) {
        Utils::BlendColorTo(*mesh, Tint(isGlowing), kBlendDur, 0);
        // The second material carries the glow colour; a mesh with a single material gets the tint
        // alone.
        if (mesh->materialCount() < 2) continue;
        Material& shine = *mesh->materials()[1];
        KillTweens(shine);
        TweenColor(shine, isGlowing ? glowColor : glowDarkColor, kBlendDur);
    }
}

void TempScrewFx::ShowParticles(int particlesDirection) {
    const bool show = particlesDirection != 0;
    // A shrink may still be waiting out its 0.3 s delay. Left alive, it would close the group
    // after it had been shown again.
    KillTweens(particleGroup);
    if (show) SpinEndlessly(*particleGroup, particlesDirection > 0 ? -90 : 90);
    TweenScale(particleGroup, show ? kOne : kZero, kBlendDur).Delay(show ? 0 : 0.3f);
    ScaleSparks(*particleGroup, show ? Vec2{0.26f, 0.7f} : Vec2{});
}

}  // namespace karn
