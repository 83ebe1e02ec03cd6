#pragma once
// Steps that take the camera away from the hero during a cinematic and give it back: a
// scripted travel through waypoints with changes of zoom, the restore of the camera's following
// behaviour, blends of the camera's attention between the hero and a point, a hard reset onto
// the hero and the set-up of the final ending's camera path. They work on the scene's camera rig
// (CameraRig::Instance()) with its rooms and numeric boundaries.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/camera/CameraTypes.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"

namespace Engine {
class CameraBoundaries;
class CameraRig;
class CameraRooms;
class SceneObject;
}  // namespace Engine

namespace Brem {

/// One leg of a camera travel: to the transform's position and the orthographic size `size`
/// over `time` seconds.
struct CameraMovementWaypoint {
    Engine::Handle<Engine::SceneObject> transform;
    float size = 5;
    Engine::Ease ease = Engine::Ease::OutQuad;
    float time = 1;

    static void Describe(Engine::TypeBuilder<CameraMovementWaypoint>& t);
};

/// A scripted camera travel: the camera leaves its targets, rooms and boundaries and moves
/// through the waypoints (with `loop`, back to where it was) on one tween sequence of game
/// time. The sequence carries one ease for its whole timeline, the ease of the leg added last
/// (`cameraEase` with `loop`). A skip jumps to the travel's end state.
class CameraMovementCinematicStep : public CinematicStepBase {
public:
    /// Above 0: done after this many unscaled seconds, while the camera may still travel.
    float timeToFinishStep = 0;
    std::string sequenceID = "CameraTravelling";
    /// Rooms, targets and boundaries come back when the travel ends.
    bool enableCameraRigBehavioursOnEnd = true;
    bool loop = true;
    float toOrigPositionTime = 11;
    Engine::Ease cameraEase = Engine::Ease::OutSine;
    std::vector<std::string> roomsToRemove;
    std::vector<CameraMovementWaypoint> wayPoints;

    // --- state of the travel ---
    Engine::Sequence sequence;
    std::vector<std::shared_ptr<Engine::CameraTarget>> targetsCache;
    Engine::Handle<Engine::CameraRig> camera;
    Engine::Handle<Engine::CameraBoundaries> boundaries;
    Engine::Handle<Engine::CameraRooms> rooms;
    bool initialized = false;
    std::vector<Engine::CameraRoom> roomsSaved;

    bool IsDone() override;
    void RunStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<CameraMovementCinematicStep>& t);

private:
    void Restore();
};

/// Gives the camera back the targets it had when the scene started (cached when the manager
/// wakes its steps), its rooms and boundaries; a running travel stops where it is. The listed
/// rooms come back a frame later.
class EnableCameraBehavioursCinematicStep : public CinematicStepBase {
public:
    std::string killSequenceID = "CameraTravelling";
    std::vector<std::string> roomsToActivateAfterEnable;
    std::vector<std::shared_ptr<Engine::CameraTarget>> targetsCache;
    Engine::Handle<Engine::CameraRig> camera;
    Engine::Handle<Engine::CameraBoundaries> boundaries;
    Engine::Handle<Engine::CameraRooms> rooms;
    std::vector<Engine::CameraRoom> roomsSaved;

    bool IsDone() override { return true; }
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<EnableCameraBehavioursCinematicStep>& t);

private:
    static Engine::Routine AddRoomsNextFrame(Engine::Handle<Engine::CameraRooms> rooms,
                                             std::vector<Engine::CameraRoom> saved);
};

/// The camera follows the hero alone, fully, at once.
class SetHeroCameraTargetCinematicStep : public CinematicStepBase {
public:
    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<SetHeroCameraTargetCinematicStep>&) {}
};

/// Blends the camera's attention from the hero to a point over `time` seconds (game time); the
/// point stays a target afterwards and the hero a target without influence.
class HeroToTransforCameraPoint : public CinematicStepBase {
public:
    Engine::Handle<Engine::SceneObject> toPoint;
    float time = 1;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<HeroToTransforCameraPoint>& t);
};

/// Blends the camera's attention back from the second target to the hero over `time` seconds
/// (game time) and drops that target.
class ReturnCameraToHeroCameraPoint : public CinematicStepBase {
public:
    float time = 1;
    bool done = false;

    bool IsDone() override { return done; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<ReturnCameraToHeroCameraPoint>& t);
};

/// Prepares the final ending's camera path: sends "Prepare" to the path component.
class EndCinematicStep : public CinematicStepBase {
public:
    Engine::Handle<Engine::Component> cameraEndingPath;

    bool IsDone() override { return true; }
    void RunStep(CinematicManager& manager) override;
    static void Describe(Engine::TypeBuilder<EndCinematicStep>& t);
};

}  // namespace Brem
