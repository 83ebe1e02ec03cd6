/*
 * Moves and scales an object to a recorded pose and reports the start and end of the move.
 * Activate calls the start listeners before it creates the tweens, and the end listeners when the
 * position tween completes. The listener methods wrap the same two events for callers that know
 * only IPlatformMovement.
 */
#include "world/setpieces/Platform.hpp"

#include <utility>

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void Platform::Describe(Engine::TypeBuilder<Platform>& t) {
    t.Field("startPosition", &Platform::startPosition)
        .Field("startScale", &Platform::startScale)
        .Field("targetPosition", &Platform::targetPosition)
        .Field("targetScale", &Platform::targetScale)
        .Field("deployTime", &Platform::deployTime)
        .Field("ease", &Platform::ease)
        .Field("active", &Platform::active);
}

void Platform::Awake() { activateSound = GetComponent<Engine::AudioSource>(); }

void Platform::Activate() {
    // Nothing in this class clears the flag, and it is a scene field: a platform saved as active
    // never moves through here.
    if (active) return;
    active = true;
    onMoveStart.Invoke();
    Engine::Handle<Platform> self(this);
    // The tween leaves from the current pose; startPosition is not read here.
    Engine::Tweens::Move(GetTransform(), targetPosition, deployTime).SetEase(ease).OnComplete([self] {
        if (Platform* platform = self.Get()) platform->onMoveEnd.Invoke();
    });
    Engine::Tweens::Scale(GetTransform(), targetScale, deployTime);
    if (Engine::AudioSource* sound = activateSound.Get()) sound->Play();
}

int Platform::AddOnMoveStart(std::function<void()> callback) {
    // The lowest bit tells the events apart: token 3 becomes 6 for a start listener and 7 for an
    // end listener. RemoveMovementListener halves the id to get 3 back.
    return static_cast<int>(onMoveStart.Add(std::move(callback)) * 2);
}

int Platform::AddOnMoveEnd(std::function<void()> callback) {
    return static_cast<int>(onMoveEnd.Add(std::move(callback)) * 2 + 1);
}

void Platform::RemoveMovementListener(int id) {
    if (id <= 0) return;
    const auto token = static_cast<EventToken>(id / 2);
    if (id % 2 == 0) onMoveStart.Remove(token);
    else onMoveEnd.Remove(token);
}

void Platform::SetStart() {
    // The position is in world space but the scale is local, so a recorded pose does not follow a
    // parent that moves later.
    startPosition = GetTransform().Position();
    startScale = GetTransform().LocalScale();
}

void Platform::SetTarget() {
    targetPosition = GetTransform().Position();
    targetScale = GetTransform().LocalScale();
}

void Platform::GoToStart() {
    GetTransform().SetPosition(startPosition);
    GetTransform().SetLocalScale(startScale);
}

void Platform::GoToTarget() {
    GetTransform().SetPosition(targetPosition);
    GetTransform().SetLocalScale(targetScale);
}

}  // namespace Brem
