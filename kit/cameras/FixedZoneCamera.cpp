/*
 * Moves the camera to a new zone through a PositionTweener instead of in one step. ChangeZone
 * records the target and starts the tween, whose callback leads to ZoneHasBeenChanged, where
 * currentZone is settled. Init has to come first: without a tweener ChangeZone returns with
 * nothing changed.
 */
#include "kit/cameras/FixedZoneCamera.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "kit/cameras/CameraZone.hpp"
#include "kit/effects/PositionTweener.hpp"

namespace Stridekit {

void FixedZoneCamera::Init() {
    PlatformCamera::Init();
    tweener = GetComponent<PositionTweener>();
    if (!tweener.Get()) tweener = Owner().AddComponent<PositionTweener>();
    if (PositionTweener* t = tweener.Get()) t->UseGameTime = true;
}

void FixedZoneCamera::ChangeZone(CameraZone* zone) {
    if (!zone) return;
    PositionTweener* t = tweener.Get();
    if (!t) return;
    t->Stop();
    currentZone.Reset();
    targetZone = zone;
    isInTransition = true;
    // The callback holds a handle rather than this, so a tween that outlives the camera finds null
    // and does nothing.
    const Engine::Handle<FixedZoneCamera> self(this);
    t->TweenWithRate(tweenMode, GetTransform(), zone->CameraPosition(), transitionSpeed,
                     [self](Engine::Transform& transform, Engine::Vec3 position) {
                         if (FixedZoneCamera* c = self.Get()) c->ZoneHasBeenChanged(transform, position);
                     });
}

void FixedZoneCamera::ZoneHasBeenChanged(Engine::Transform&, Engine::Vec3) {
    CameraZone* target = targetZone.Get();
    // ActualZone may give a zone other than the target, so currentZone can differ from targetZone.
    // A target destroyed on the way leaves no current zone.
    currentZone = target ? target->ActualZone() : nullptr;
    isInTransition = false;
}

}  // namespace Stridekit
