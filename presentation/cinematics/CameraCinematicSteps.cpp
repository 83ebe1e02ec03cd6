/*
 * Cinematic steps that take the camera from its rig, move it or shift its focus, and give it back.
 * The travel step removes rooms and targets, disables the limits and plays a tween sequence; its
 * own Restore or the separate enabling step undoes that. The target steps instead blend influences
 * between the hero and a point, and the return step relies on the target order the first blend
 * leaves behind. Steps keep handles to scene components, and tween callbacks hold steps weakly, so
 * either may disappear while a blend runs.
 */
#include "presentation/cinematics/CameraCinematicSteps.hpp"

#include <algorithm>
#include <any>

#include "engine/Console.hpp"
#include "engine/Messages.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/CameraBoundaries.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

namespace {

// Returns full copies, since the rooms are about to be removed from the list and must be added
// again later. An id without a matching room is left out, and no rooms component gives an empty
// list.
std::vector<Engine::CameraRoom> SaveRooms(Engine::CameraRooms* rooms, const std::vector<std::string>& ids) {
    std::vector<Engine::CameraRoom> saved;
    if (!rooms) return saved;
    for (const std::string& id : ids)
        if (const Engine::CameraRoom* room = rooms->FindRoom(id)) saved.push_back(*room);
    return saved;
}

void AddRooms(Engine::CameraRooms& rooms, const std::vector<Engine::CameraRoom>& saved) {
    // A room already in the list stays once.
    for (const Engine::CameraRoom& room : saved)
        if (!rooms.FindRoom(room.id)) rooms.AddRoom(room);
}

/// A tween of one influence of a shared camera target.
Engine::Tween Influence(const std::shared_ptr<Engine::CameraTarget>& target, float Engine::CameraTarget::*axis,
                        float to, float duration) {
    // Both functions capture the shared pointer, so the target outlives its removal from the rig
    // for as long as the tween holds them.
    return Engine::Tweens::To(std::function<float()>([target, axis] { return (*target).*axis; }),
                              std::function<void(float)>([target, axis](float v) { (*target).*axis = v; }), to,
                              duration);
}

Engine::Transform* HeroTransform() {
    Hero* hero = Hero::Instance();
    return hero ? &hero->GetTransform() : nullptr;
}

}  // namespace

void CameraMovementWaypoint::Describe(Engine::TypeBuilder<CameraMovementWaypoint>& t) {
    t.Field("transform", &CameraMovementWaypoint::transform)
        .Field("size", &CameraMovementWaypoint::size)
        .Field("ease", &CameraMovementWaypoint::ease)
        .Field("time", &CameraMovementWaypoint::time);
}

// --- the travel ---

void CameraMovementCinematicStep::Describe(Engine::TypeBuilder<CameraMovementCinematicStep>& t) {
    t.Field("timeToFinishStep", &CameraMovementCinematicStep::timeToFinishStep)
        .Field("sequenceID", &CameraMovementCinematicStep::sequenceID)
        .Field("enableCameraRigBehavioursOnEnd", &CameraMovementCinematicStep::enableCameraRigBehavioursOnEnd)
        .Field("loop", &CameraMovementCinematicStep::loop)
        .Field("toOrigPositionTime", &CameraMovementCinematicStep::toOrigPositionTime)
        .Field("cameraEase", &CameraMovementCinematicStep::cameraEase)
        .Field("roomsToRemove", &CameraMovementCinematicStep::roomsToRemove)
        .Field("wayPoints", &CameraMovementCinematicStep::wayPoints);
}

// Takes over the camera and builds the whole travel up front. With no rig it leaves `camera` empty
// and `initialized` false, the combination IsDone reads as nothing to wait for.
void CameraMovementCinematicStep::RunStep(CinematicManager& manager) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    if (!rig) {
        Engine::Console::Warning("CameraMovementCinematicStep in " + manager.Owner().Name() +
                                 ": the scene has no camera rig");
        return;
    }
    camera = rig;
    rooms = rig->GetComponent<Engine::CameraRooms>();
    boundaries = rig->GetComponent<Engine::CameraBoundaries>();
    if (Engine::CameraRooms* r = rooms.Get()) r->UpdateCurrentRoom();
    initialized = true;

    // The camera is taken over: no rooms of the list, no targets, no room or boundary limits.
    roomsSaved = SaveRooms(rooms.Get(), roomsToRemove);
    if (Engine::CameraRooms* r = rooms.Get())
        for (const Engine::CameraRoom& room : roomsSaved) r->RemoveRoom(room.id);
    // The targets have to be kept before the rig is emptied, as Restore adds them back from this
    // cache.
    targetsCache = rig->Targets();
    rig->RemoveAllTargets();
    if (Engine::CameraRooms* r = rooms.Get()) r->SetEnabled(false);
    if (Engine::CameraBoundaries* b = boundaries.Get()) b->SetEnabled(false);

    Engine::Transform& place = rig->GetTransform();
    Engine::Camera* view = rig->GameCamera();
    // The camera keeps its depth: a waypoint gives the point in the plane.
    const float depth = place.Position().z;
    sequence = Engine::Tweens::NewSequence();
    sequence.SetId(sequenceID);
    // Appending puts each leg after the previous one, while the joined zoom runs alongside its
    // move. Waypoints of 2 and 3 seconds with a return of 1 second make a timeline of 6 seconds.
    auto leg = [&](Engine::Vec3 to, float size, float time, Engine::Ease ease) {
        // The legs themselves are linear: only the timeline's ease shapes the travel.
        sequence.Append(Engine::Tweens::Move(place, Engine::Vec3{to.x, to.y, depth}, time).SetEase(Engine::Ease::Linear));
        if (view) sequence.Join(Engine::Tweens::OrthoSize(*view, size, time).SetEase(Engine::Ease::Linear));
        // One ease for the whole timeline: the last leg's wins.
        sequence.SetEase(ease);
    };
    for (const CameraMovementWaypoint& point : wayPoints) {
        const Engine::SceneObject* o = point.transform.Get();
        // A waypoint without an object uses the rig's position at the time of building, which is
        // the starting point, not where the previous leg ends.
        leg(o ? o->GetTransform().Position() : place.Position(), point.size, point.time, point.ease);
    }
    // The values are read before the travel moves anything, so the last leg leads back to the
    // starting position and size. The size 0 used without a view is never applied, because the
    // zoom is joined only when there is one.
    if (loop) leg(place.Position(), view ? view->orthographicSize : 0, toOrigPositionTime, cameraEase);
    if (enableCameraRigBehavioursOnEnd) {
        // The step owns the sequence, so a strong reference in the callback would make the two
        // keep each other alive.
        std::weak_ptr<CameraMovementCinematicStep> self = WeakSelf<CameraMovementCinematicStep>();
        sequence.OnComplete([self] {
            if (auto step = self.lock()) step->Restore();
        });
    }
}

// The rooms are put back before their component is enabled, so it starts with the complete list.
// Each component is checked on its own, and one that is missing does not stop the others from
// being restored.
void CameraMovementCinematicStep::Restore() {
    if (Engine::CameraRooms* r = rooms.Get()) {
        AddRooms(*r, roomsSaved);
        r->SetEnabled(true);
    }
    if (Engine::CameraRig* rig = camera.Get()) rig->AddTargets(targetsCache);
    if (Engine::CameraBoundaries* b = boundaries.Get()) b->SetEnabled(true);
}

bool CameraMovementCinematicStep::IsDone() {
    // A `timeToFinishStep` of zero or less sets no limit. With a limit, the step can finish while
    // the sequence is still playing.
    if (timeToFinishStep > 0 && ElapsedTime() > timeToFinishStep) return true;
    // A scene without a rig has no travel to wait for.
    if (!initialized) return !camera;
    // A paused sequence counts as finished too, so pausing the travel releases the step.
    return !sequence.IsActive() || !sequence.IsPlaying();
}

// Only a skipped cinematic kills the sequence here. When the time limit ends the step, the travel
// goes on until it completes or is killed through `sequenceID`.
void CameraMovementCinematicStep::EndStep(CinematicManager& manager) {
    if (manager.Skipped()) sequence.Kill(true);
}

// --- the camera's own behaviour back ---

void EnableCameraBehavioursCinematicStep::Describe(Engine::TypeBuilder<EnableCameraBehavioursCinematicStep>& t) {
    t.Field("killSequenceID", &EnableCameraBehavioursCinematicStep::killSequenceID)
        .Field("roomsToActivateAfterEnable", &EnableCameraBehavioursCinematicStep::roomsToActivateAfterEnable);
}

// Captures the rig's state on waking, because by the time this step runs an earlier one may have
// removed the targets and rooms. Targets or rooms added after that are not in the caches.
void EnableCameraBehavioursCinematicStep::AwakeStep(CinematicManager&) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    if (!rig) return;
    camera = rig;
    targetsCache = rig->Targets();
    rooms = rig->GetComponent<Engine::CameraRooms>();
    boundaries = rig->GetComponent<Engine::CameraBoundaries>();
    roomsSaved = SaveRooms(rooms.Get(), roomsToActivateAfterEnable);
}

void EnableCameraBehavioursCinematicStep::RunStep(CinematicManager& manager) {
    // The sequence is stopped before targets and limits return, so that it no longer moves the
    // camera against them. To stop a travel step's sequence, `killSequenceID` must match that
    // step's `sequenceID`.
    Engine::Tweens::Kill(killSequenceID, false);
    if (Engine::CameraRig* rig = camera.Get()) rig->AddTargets(targetsCache);
    if (Engine::CameraRooms* r = rooms.Get()) r->SetEnabled(true);
    if (Engine::CameraBoundaries* b = boundaries.Get()) b->SetEnabled(true);
    // The rooms component is enabled now, but the saved rooms follow one frame later.
    if (rooms) manager.StartRoutine(AddRoomsNextFrame(rooms, roomsSaved));
}

// Both parameters are taken by value: the coroutine keeps its own copies across the wait and does
// not depend on the step's members.
Engine::Routine EnableCameraBehavioursCinematicStep::AddRoomsNextFrame(Engine::Handle<Engine::CameraRooms> rooms,
                                                                       std::vector<Engine::CameraRoom> saved) {
    co_await Engine::NextFrame{};
    // The handle is resolved again after the wait, as the component may have gone in the meantime.
    if (Engine::CameraRooms* r = rooms.Get()) AddRooms(*r, saved);
}

// --- targets ---

void SetHeroCameraTargetCinematicStep::RunStep(CinematicManager&) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    Engine::Transform* hero = HeroTransform();
    // Checked before anything is removed, so a missing hero leaves the current targets in place.
    if (!rig || !hero) return;
    rig->RemoveAllTargets();
    rig->AddTarget(*hero, 1, 1, 0, {});
}

void HeroToTransforCameraPoint::Describe(Engine::TypeBuilder<HeroToTransforCameraPoint>& t) {
    t.Field("toPoint", &HeroToTransforCameraPoint::toPoint).Field("time", &HeroToTransforCameraPoint::time);
}

// Adds the point as a camera target and blends the influence over to it from the hero. The hero
// stays in the target list at influence 0, which lets ReturnCameraToHeroCameraPoint find it and
// raise it again.
void HeroToTransforCameraPoint::RunStep(CinematicManager& manager) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    Engine::SceneObject* point = toPoint.Get();
    if (!rig || !point) {
        Engine::Console::Warning("HeroToTransforCameraPoint in " + manager.Owner().Name() +
                                 " has no camera rig or no point");
        // No blend will run to set `done`, so it is set here.
        done = true;
        return;
    }
    Engine::Transform* hero = HeroTransform();
    std::shared_ptr<Engine::CameraTarget> heroTarget = hero ? rig->FindTarget(*hero) : nullptr;
    std::shared_ptr<Engine::CameraTarget> added = rig->AddTarget(point->GetTransform(), 1, 1, 0, {});
    // The new target starts without influence, so adding it does not pull the camera at once; the
    // tweens raise it to 1 over `time`.
    added->horizontalInfluence = 0;
    added->verticalInfluence = 0;
    std::weak_ptr<HeroToTransforCameraPoint> self = WeakSelf<HeroToTransforCameraPoint>();
    Engine::Sequence blend = Engine::Tweens::NewSequence();
    blend.Append(Influence(added, &Engine::CameraTarget::verticalInfluence, 1, time))
        .Join(Influence(added, &Engine::CameraTarget::horizontalInfluence, 1, time));
    // All four tweens share one time span, so the hero's pull fades as the point's grows. Without
    // a hero target only the point is blended in.
    if (heroTarget)
        blend.Join(Influence(heroTarget, &Engine::CameraTarget::verticalInfluence, 0, time))
            .Join(Influence(heroTarget, &Engine::CameraTarget::horizontalInfluence, 0, time));
    blend.OnComplete([self] {
        if (auto step = self.lock()) step->done = true;
    });
}

void ReturnCameraToHeroCameraPoint::Describe(Engine::TypeBuilder<ReturnCameraToHeroCameraPoint>& t) {
    t.Field("time", &ReturnCameraToHeroCameraPoint::time);
}

// Reverses the blend of HeroToTransforCameraPoint, then removes the extra target from the rig.
void ReturnCameraToHeroCameraPoint::RunStep(CinematicManager&) {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    // The step reads the target at index 1 below, so the list needs at least two entries.
    if (!rig || rig->Targets().size() <= 1) {
        Engine::Console::Error("Camera targets doesnt have aditional targets apart hero");
        done = true;
        return;
    }
    Engine::Transform* hero = HeroTransform();
    std::shared_ptr<Engine::CameraTarget> heroTarget = hero ? rig->FindTarget(*hero) : nullptr;
    // The leaving target is chosen by position: with the hero first and the point second, it is
    // the point. Any further targets stay as they are.
    std::shared_ptr<Engine::CameraTarget> leaving = rig->Targets()[1];
    Engine::Handle<Engine::CameraRig> rigHandle(rig);
    std::weak_ptr<ReturnCameraToHeroCameraPoint> self = WeakSelf<ReturnCameraToHeroCameraPoint>();
    Engine::Sequence blend = Engine::Tweens::NewSequence();
    blend.Append(Influence(leaving, &Engine::CameraTarget::verticalInfluence, 0, time))
        .Join(Influence(leaving, &Engine::CameraTarget::horizontalInfluence, 0, time));
    if (heroTarget)
        blend.Join(Influence(heroTarget, &Engine::CameraTarget::verticalInfluence, 1, time))
            .Join(Influence(heroTarget, &Engine::CameraTarget::horizontalInfluence, 1, time));
    // The target is removed only once its influence has reached 0, so its removal causes no jump.
    // The rig is cleaned up even if the step is already gone, since the two are checked
    // separately.
    blend.OnComplete([self, rigHandle, leaving] {
        if (Engine::CameraRig* r = rigHandle.Get()) r->RemoveTarget(leaving);
        if (auto step = self.lock()) step->done = true;
    });
}

// --- the final ending ---

void EndCinematicStep::Describe(Engine::TypeBuilder<EndCinematicStep>& t) {
    t.Field("cameraEndingPath", &EndCinematicStep::cameraEndingPath);
}

void EndCinematicStep::RunStep(CinematicManager& manager) {
    Engine::Component* path = cameraEndingPath.Get();
    // The null check comes first, so nothing is delivered to a missing path; a missing path and an
    // unanswered message both end in the same warning.
    if (!path || !Engine::Messages::Deliver(*path, "Prepare", std::any{}))
        Engine::Console::Warning("EndCinematicStep in " + manager.Owner().Name() +
                                 ": no camera ending path answers Prepare");
}

}  // namespace Brem
