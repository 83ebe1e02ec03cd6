#pragma once
#include <functional>
#include <memory>
#include <vector>
#include "engine/camera/CameraRig.hpp"
#include "engine/render/Camera.hpp"

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/events/EventRecords.hpp"

namespace Engine {
class CameraRooms;
class CameraShaker;
class ScreenTransition;
}  // namespace Engine

namespace Brem {

namespace Services {
class IUIInputService;
}

/// The game's side of the main camera: turns the camera events of the bus into calls on the
/// camera rig on its object. It closes and opens the screen with the rig's screen transition
/// (E_CameraTransitionExit, E_CameraTransitionEnter), shakes the camera (E_CameraShake, then
/// E_CameraShakeComplete), announces the room the camera moves into (E_CameraOnRoomEnter) and
/// moves the viewport for the end credits (E_CameraPrepareForCredits). A close request marked
/// `blocked` keeps the screen closed for the rest of the scene: later close requests are
/// ignored, open requests are always served, those that come while that close plays once it has
/// ended and its callback has run (the callback unlocks the run's ending). An object without the shaker, the rooms or the
/// transition simply does not serve their events.
class CameraController : public Engine::Component {
public:
    /// Subscribes on its first frame before the run director raises the run's opening (100).
    static constexpr int ExecutionOrder = -100;

    /// The touch controls (looked up on each use).
    static std::shared_ptr<Services::IUIInputService> UIInput();
    Engine::Camera* Camera() const { return camera_.Get(); }
    Engine::CameraRig* CameraRig() const { return cameraRig_.Get(); }
    /// Enables or disables every camera on its object and below, inactive ones included;
    /// enabling refreshes the rig.
    void ActivateCameras(bool value);
    /// Starts the rig over (centred on its targets, its size and extensions reset); in a paused
    /// game (time scale exactly 0) also opens the screen, so that a screen closed before the
    /// pause opens again.
    void Refresh();
    /// Fits the orthographic size to the current room (a scene-editing aid).
    void ResetToRoomSize();
    bool TransitionBlocked() const { return transitionBlocked_; }

    void MakeTransition(const Services::E_CameraTransitionExit& e);
    void EndTransition(const Services::E_CameraTransitionEnter& e);
    void DoCameraShake(const Services::E_CameraShake& e);
    void OnCredits(const Services::E_CameraPrepareForCredits& e);
    void OnStartedTransition(int to, int from);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::CameraRig> cameraRig_;
    Engine::Handle<Engine::CameraRooms> rooms_;
    Engine::Handle<Engine::CameraShaker> shaker_;
    Engine::Handle<Engine::ScreenTransition> transitions_;
    Engine::Handle<Engine::Camera> camera_;
    /// Keeps a request that would play over the blocked close for when it has ended.
    bool HoldDuringBlockedClose(std::function<void()> request);
    void ServeHeldRequests();

    bool transitionBlocked_ = false;
    bool blockedCloseRunning_ = false;
    std::vector<std::function<void()>> heldRequests_;
    EventToken uiInputToken_ = 0;
    int roomListener_ = 0;
};

}  // namespace Brem
