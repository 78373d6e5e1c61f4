/*
 * Passes the game's calls on to a playback that is made on first need from the current controller.
 * Parameters of all kinds travel through Set and Get as floats, while clip lookups ask the
 * controller directly. Without a controller, setters do nothing and getters return zero, false or
 * an empty name.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animators.h"
#include "engine/animation/playback.h"
#include "engine/content/fields.h"
#include "engine/system/service.h"

namespace karn {
namespace {

using Kind = AnimatorController::Kind;

// Templates, because only the animator itself may name its playback.
template <class Playback>
void Set(Playback* playback, std::string_view name, Kind kind, float value) {
    if (float* parameter = playback ? playback->Parameter(name, kind) : nullptr) *parameter = value;
}

template <class Playback>
float Get(Playback* playback, std::string_view name, Kind kind) {
    const float* parameter = playback ? playback->Parameter(name, kind) : nullptr;
    return parameter ? *parameter : 0;
}

}  // namespace

// Defined here because the unique_ptr member needs the complete Playback type, which the header
// only declares.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    fields("controller", controller);
    fields("speed", speed);
    fields("realTime", realTime);
}

void Animator::OnCreated() {
    Service<Animators>().Add(*this);
}

// With no playback yet there is nothing to forget, as a new one begins in the start state.
void Animator::Restart() {
    if (_playback) _playback->Restart();
}

void Animator::OnObjectDeactivated() {
    Restart();
}

Animator::Playback* Animator::playback() {
    if (!controller) return nullptr;
    // Assigning another controller takes effect on the next call that needs the playback: the old
    // one is dropped, and its parameters and state go with it.
    if (!_playback || &_playback->controller() != controller.get())
        _playback = std::make_unique<Playback>(*controller, object());
    return _playback.get();
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(playback(), name, Kind::Bool, value ? 1 : 0);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(playback(), name, Kind::Int, static_cast<float>(value));
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(playback(), name, Kind::Float, value);
}
void Animator::SetTrigger(std::string_view name) {
    Set(playback(), name, Kind::Trigger, 1);
}

bool Animator::GetBool(std::string_view name) {
    return Get(playback(), name, Kind::Bool) != 0;
}
int Animator::GetInteger(std::string_view name) {
    return RoundToInt(Get(playback(), name, Kind::Int));
}
float Animator::GetFloat(std::string_view name) {
    return Get(playback(), name, Kind::Float);
}

float Animator::ClipLength(std::string_view clip) const {
    const AnimatorController::State* state = controller ? controller->FindClip(clip) : nullptr;
    return state ? state->clip->length : 0;
}

std::string_view Animator::stateName() {
    return playback() ? std::string_view(playback()->state().name) : "";
}

bool Animator::Pose(std::string_view clip, float seconds) {
    const AnimatorController::State* state = controller ? controller->FindClip(clip) : nullptr;
    if (!state) return false;
    Switch(false);
    // Finding the state proves that there is a controller, so playback() is not null here. This
    // path collects no events, so a preview sends none.
    playback()->Pose(*state, seconds);
    return true;
}

}  // namespace karn
