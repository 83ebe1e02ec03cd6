/*
 * Follows a character inside the current zone and leaves the movement between zones to
 * FixedZoneCamera. Init finds the character or subscribes to the loaders that will supply it, and
 * DoDestroy removes those subscriptions. LateUpdate then steps each enabled axis through
 * FollowAxis and clamps the result in LimitToBounds. The moving flags and last steps carry over
 * from frame to frame, and ChangeZone resets them. A load, or a respawn with snapOnRespawn set,
 * skips the smoothing and puts the camera straight on the character.
 */
#include "kit/cameras/SmoothCenteringZoneCamera.hpp"

#include <cmath>

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "kit/cameras/CameraZone.hpp"

namespace Stridekit {

void SmoothCenteringZoneCamera::Init() {
    FixedZoneCamera::Init();
    // An acceleration of 2 gives 1.25: a step may grow to 1.25 times the last one or shrink to 0.8
    // of it.
    actualSmoothingFactorX = xAxis.acceleration * 0.125f + 1;
    actualSmoothingFactorY = yAxis.acceleration * 0.125f + 1;
    characterLoaders.clear();
    // A preset character with a loader needs only that loader watched. Otherwise all loaders are
    // watched, and whichever reports a character sets the one to follow.
    CharacterLoader* own = character.Get() ? CharacterLoader::GetCharacterLoaderForCharacter(character.Get()) : nullptr;
    if (own) {
        characterLoaders.emplace_back(own);
    } else {
        for (CharacterLoader* loader : CharacterLoader::GetCharacterLoaders()) characterLoaders.emplace_back(loader);
    }
    const Engine::Handle<SmoothCenteringZoneCamera> self(this);
    for (const auto& h : characterLoaders) {
        if (CharacterLoader* loader = h.Get()) {
            const int id = loader->CharacterLoaded.Add([self](Engine::Component& s, const CharacterEventArgs& a) {
                if (SmoothCenteringZoneCamera* c = self.Get()) c->HandleCharacterLoaded(s, a);
            });
            loadedIds_.emplace_back(loader, id);
        }
    }
    // The scene is searched only when no loader can supply a character, and the result is used
    // only if there is exactly one.
    if (characterLoaders.empty() && !character.Get()) {
        std::vector<Character*> characters;
        GetWorld().FindObjectsOfType<Character>(characters);
        if (characters.empty())
            Engine::Console::Warning("No characters or character loaders found, Camera cannot follow character.");
        else if (characters.size() > 1)
            Engine::Console::Warning("Too many characters found, Camera does not know which character to follow.");
        else character = characters.front();
    }
    ListenToRespawn();
}

void SmoothCenteringZoneCamera::ListenToRespawn() {
    Character* c = character.Get();
    // Init and HandleCharacterLoaded both end here, so a character already subscribed to is
    // skipped; a second subscription would lose the first id and leave that handler in place.
    if (!c || !snapOnRespawn || respawnCharacter_.Get() == c) return;
    if (Character* old = respawnCharacter_.Get()) old->Respawned.Remove(respawnedId_);
    const Engine::Handle<SmoothCenteringZoneCamera> self(this);
    respawnCharacter_ = c;
    respawnedId_ = c->Respawned.Add([self](Engine::Component& s, const CharacterEventArgs& a) {
        if (SmoothCenteringZoneCamera* cam = self.Get()) cam->HandleRespawned(s, a);
    });
}

void SmoothCenteringZoneCamera::DoDestroy() {
    FixedZoneCamera::DoDestroy();
    // Loaders may be destroyed before the camera, so each handle is checked before its id is
    // removed.
    for (auto& [loader, id] : loadedIds_)
        if (CharacterLoader* l = loader.Get()) l->CharacterLoaded.Remove(id);
    loadedIds_.clear();
    if (Character* c = respawnCharacter_.Get()) c->Respawned.Remove(respawnedId_);
    respawnCharacter_.Reset();
}

void SmoothCenteringZoneCamera::SnapToCharacter() {
    Character* c = character.Get();
    if (!c) return;
    // Starting from the camera's own position keeps its z, and so its depth, unchanged.
    Engine::Vec3 p = GetTransform().Position();
    const Engine::Vec3 at = c->GetTransform().Position();
    p.x = at.x;
    p.y = at.y;
    GetTransform().SetPosition(p);
}

void SmoothCenteringZoneCamera::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    // The character is set first because both calls below read it.
    character = args.GetCharacter();
    SnapToCharacter();
    ListenToRespawn();
}

void SmoothCenteringZoneCamera::HandleRespawned(Engine::Component&, const CharacterEventArgs&) { SnapToCharacter(); }

void SmoothCenteringZoneCamera::ChangeZone(CameraZone* zone) {
    movingInX = movingInY = false;
    distanceMovedLastFrameX = distanceMovedLastFrameY = 0;
    // Freezing comes before the base call because a SNAP tween may arrive during that call, and
    // ZoneHasBeenChanged must then find frozen_ set. The handle is separate from character, which
    // a load can replace during the transition.
    if (freezePlayerDuringTransition && zone) {
        if (Character* c = character.Get()) {
            c->SetEnabled(false);
            frozen_ = c;
        }
    }
    FixedZoneCamera::ChangeZone(zone);
}

void SmoothCenteringZoneCamera::ZoneHasBeenChanged(Engine::Transform& transform, Engine::Vec3 position) {
    FixedZoneCamera::ZoneHasBeenChanged(transform, position);
    if (Character* c = frozen_.Get()) c->SetEnabled(true);
    frozen_.Reset();
}

// Works on one axis and keeps its state in the caller's moving and lastStep, so x and y start and
// stop independently.
float SmoothCenteringZoneCamera::FollowAxis(const CameraAxisSettings& axis, float camera, float target, bool& moving,
                                            float& lastStep, float k) {
    if (axis.hardFollow) return target;
    const float d = target - camera;
    if (!moving) {
        // Starts moving (no motion yet) once the character has left the dead zone.
        if (std::fabs(d) > axis.minOffsetForMove) moving = true;
        return camera;
    }
    // Stopping at half the starting distance keeps the camera from switching on and off at one
    // edge: with minOffsetForMove 2 it starts beyond 2 and stops under 1.
    if (std::fabs(d) < axis.minOffsetForMove / 2) {
        moving = false;
        lastStep = 0;
        return camera;
    }
    float s = d * TimeManager::FrameTime() * axis.acceleration;
    // A long frame or a high acceleration can make the raw step longer than the distance left, so
    // it is cut to that distance before the limits below.
    if (std::fabs(s) > std::fabs(d)) s = d;
    const float p = lastStep;
    // Limits the step against the last one. With p = 0.1 and k = 1.25, s is held between 0.08 and
    // 0.125. Once p is within 0.05 of zero the p / k limit no longer applies, so the step can fade
    // out or change direction. A last step of 0 sets no limit.
    if (p < 0 && s < p * k) s = p * k;
    else if (p > 0 && s > p * k) s = p * k;
    else if (p < -0.05f && s > p / k) s = p / k;
    else if (p > 0.05f && s < p / k) s = p / k;
    lastStep = s;
    return camera + s;
}

void SmoothCenteringZoneCamera::LimitToBounds() {
    CameraZone* zone = currentZone.Get();
    if (!zone) return;
    const Engine::Camera* camera = myCamera.Get();
    const Engine::Vec2 hi = zone->Max(camera);
    const Engine::Vec2 lo = zone->Min(camera);
    Engine::Vec3 p = GetTransform().Position();
    // Clamping also ends the motion on that axis, so smooth following starts again only when the
    // character is beyond minOffsetForMove from the clamped position.
    if (p.x > hi.x || p.x < lo.x) {
        p.x = p.x > hi.x ? hi.x : lo.x;
        movingInX = false;
    }
    if (p.y > hi.y || p.y < lo.y) {
        p.y = p.y > hi.y ? hi.y : lo.y;
        movingInY = false;
    }
    GetTransform().SetPosition(p);
}

void SmoothCenteringZoneCamera::LateUpdate() {
    Character* c = character.Get();
    // During a transition the tweener sets the position, and following here would pull against it.
    if (!c || isInTransition) return;
    const Engine::Vec3 target = c->GetTransform().Position();
    Engine::Vec3 p = GetTransform().Position();
    if (xAxis.moveOnAxis)
        p.x = FollowAxis(xAxis, p.x, target.x, movingInX, distanceMovedLastFrameX, actualSmoothingFactorX);
    if (yAxis.moveOnAxis)
        p.y = FollowAxis(yAxis, p.y, target.y, movingInY, distanceMovedLastFrameY, actualSmoothingFactorY);
    // The position must be written before LimitToBounds, which reads it back from the transform.
    // Clamping last lets the zone's bounds win over following, hardFollow included.
    GetTransform().SetPosition(p);
    LimitToBounds();
}

}  // namespace Stridekit
