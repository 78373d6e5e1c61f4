/*
 * Drives the animated camera rig of the ending: it switches the animator's flag, takes the current
 * camera under `attacher`, and goes home when a level loads. OnCreated notes the parent because
 * IGCEnding later hangs the whole rig on the girl.
 */
#include "game/story/ending/game_camera_anim.h"

#include "engine/content/fields.h"
#include "engine/graphics/camera.h"
#include "game/core/level/level_manager.h"
#include "game/story/stagecraft.h"

namespace karn {

void GameCameraAnim::Describe(Fields& fields) {
    fields("_anim", _anim);
    fields("_mesh", _mesh);
    fields("attacher", attacher);
    fields("attacher_offset", attacher_offset);
}

void GameCameraAnim::OnCreated() {
    RegisterInstance();
    if (_mesh) _mesh->SetActive(false);
    _parent = object().parent();
}

void GameCameraAnim::OnEnabled() {
    Listen(LevelManager::preLevelFadeInEvent, &GameCameraAnim::Reset);
    Listen(LevelManager::levelLoadedEvent, &GameCameraAnim::Reset2);
}

bool GameCameraAnim::igcEnding() const {
    return _anim->GetBool("igc_ending");
}

void GameCameraAnim::SetIgcEnding(bool state) {
    _anim->SetBool("igc_ending", state);
}

void GameCameraAnim::AttachCamera() {
    camera = TheCamera().CurCamera().object();
    camera->SetParent(attacher);
    camera->SetLocalPosition(kZero);
    camera->SetLocalEuler({0, 180, 0});
    camera->SetLocalScale(kOne);
}

void GameCameraAnim::StopAnim() {
    _anim->speed = 0;
}

void GameCameraAnim::Reset2() {
    object().SetParent(_parent);
    for (const Ref<Object>& part : {Ref<Object>(object()), attacher, attacher_offset}) {
        part->SetLocalPosition(kZero);
        part->SetLocalRotation({});
    }
    // A platform still mounted after an interrupted flight is destroyed here. The girl can be
    // mounted too, and is told apart by her CharPlayer. The camera hangs on `attacher`, so this
    // loop does not list it.
    for (const Ref<Object>& rider : attacher_offset->children()) {
        if (!rider->Get<CharPlayer>()) Destroy(rider);
    }
}

}  // namespace karn
