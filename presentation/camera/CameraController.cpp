/*
 * Routes camera events from the bus to the components on its own object, which Awake looks up once
 * and keeps as handles. Callbacks that reach back into the controller go through a handle to it
 * and do nothing when that handle comes back empty. Closing, opening and the credits share one
 * screen transition and its callback slots, so a request fills the slots it uses before it plays.
 * While a blocked close runs, open and credits requests wait in heldRequests_ and are replayed in
 * order after the close's own callback.
 */
#include "presentation/camera/CameraController.hpp"

#include <functional>
#include <utility>
#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/camera/CameraRig.hpp"
#include "engine/camera/CameraRooms.hpp"
#include "engine/camera/CameraShaker.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/effects/Bloom.hpp"
#include "engine/render/Camera.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

std::shared_ptr<IUIInputService> CameraController::UIInput() { return Core::Get<IUIInputService>(); }

// Must run before Start, which decides from these handles which events to subscribe to.
void CameraController::Awake() {
    cameraRig_ = Engine::Handle<Engine::CameraRig>(GetComponent<Engine::CameraRig>());
    rooms_ = Engine::Handle<Engine::CameraRooms>(GetComponent<Engine::CameraRooms>());
    shaker_ = Engine::Handle<Engine::CameraShaker>(GetComponent<Engine::CameraShaker>());
    transitions_ = Engine::Handle<Engine::ScreenTransition>(GetComponent<Engine::ScreenTransition>());
    camera_ = Engine::Handle<Engine::Camera>(GetComponent<Engine::Camera>());
    // The game camera draws without bloom; the ambience's bloom is the one of the rig's object
    // when a scene asks for it through its own effect.
    if (Engine::Bloom* bloom = GetComponent<Engine::Bloom>()) bloom->SetEnabled(false);
    std::shared_ptr<IUIInputService> input = UIInput();
    if (input && input->Available()) {
        Engine::Handle<CameraController> self(this);
        uiInputToken_ = input->AddOnDataChanged([self] {
            if (CameraController* me = self.Get()) me->Refresh();
        });
    }
}

void CameraController::OnDestroy() {
    // A token of 0 means Awake registered nothing, so there is nothing to take back.
    if (uiInputToken_ != 0) {
        if (std::shared_ptr<IUIInputService> input = UIInput()) input->RemoveOnDataChanged(uiInputToken_);
        uiInputToken_ = 0;
    }
    if (Engine::CameraRooms* rooms = rooms_.Get(); rooms && roomListener_ != 0)
        rooms->StartedTransition().Remove(roomListener_);
}

void CameraController::Start() {
    Engine::Handle<CameraController> self(this);
    if (Engine::CameraShaker* shaker = shaker_.Get()) {
        Events::Subscribe<E_CameraShake>(&Owner(), [self](const E_CameraShake& e) {
            if (CameraController* me = self.Get()) me->DoCameraShake(e);
        });
        shaker->onShakeCompleted = [] { Events::Trigger<E_CameraShakeComplete>(); };
    }
    if (Engine::CameraRooms* rooms = rooms_.Get()) {
        roomListener_ = rooms->StartedTransition().Add([self](int to, int from) {
            if (CameraController* me = self.Get()) me->OnStartedTransition(to, from);
        });
    }
    if (transitions_.Get()) {
        Events::Subscribe<E_CameraTransitionExit>(&Owner(), [self](const E_CameraTransitionExit& e) {
            if (CameraController* me = self.Get()) me->MakeTransition(e);
        });
        Events::Subscribe<E_CameraTransitionEnter>(&Owner(), [self](const E_CameraTransitionEnter& e) {
            if (CameraController* me = self.Get()) me->EndTransition(e);
        });
    }
    Events::Subscribe<E_CameraPrepareForCredits>(&Owner(), [self](const E_CameraPrepareForCredits& e) {
        if (CameraController* me = self.Get()) me->OnCredits(e);
    });
}

void CameraController::MakeTransition(const E_CameraTransitionExit& e) {
    Engine::ScreenTransition* transition = transitions_.Get();
    // A close request dropped here does not get its callback run; nothing in this class resets
    // transitionBlocked_ once a blocked close has set it.
    if (transitionBlocked_ || !transition) return;
    if (e.blocked) {
        // The close that hands the run over (an ending unlocked in its callback) must reach its
        // end: requests that would play over it wait until its callback has run.
        Engine::Handle<CameraController> self(this);
        // Copied out of the event because the exit ends after this call has returned, when the
        // reference may no longer be valid.
        std::function<void()> ended = e.OnTransitionExitEnded;
        transition->onExitEnded = [self, ended] {
            // The flag drops before the callback runs, so an open request raised inside the
            // callback plays at once instead of being queued.
            if (CameraController* me = self.Get()) me->blockedCloseRunning_ = false;
            if (ended) ended();
            // The handle is read again because the callback may have destroyed the controller.
            if (CameraController* me = self.Get()) me->ServeHeldRequests();
        };
        // Set before PlayExit, so that an exit ending within that call would still clear the flag
        // afterwards and not leave it stuck on.
        blockedCloseRunning_ = true;
    } else {
        transition->onExitEnded = e.OnTransitionExitEnded;
    }
    transition->PlayExit();
    transitionBlocked_ = e.blocked;
}

// True means the request was queued and the caller must return without playing; false means the
// caller plays it now.
bool CameraController::HoldDuringBlockedClose(std::function<void()> request) {
    if (!blockedCloseRunning_) return false;
    heldRequests_.push_back(std::move(request));
    return true;
}

void CameraController::ServeHeldRequests() {
    // The queue is moved to a local first, so a request that gets held again during the loop lands
    // in the member and cannot invalidate the iteration. The clear gives the moved-from vector a
    // known empty state.
    std::vector<std::function<void()>> held = std::move(heldRequests_);
    heldRequests_.clear();
    for (const auto& request : held) request();
}

void CameraController::EndTransition(const E_CameraTransitionEnter& e) {
    Engine::ScreenTransition* transition = transitions_.Get();
    if (!transition) return;
    Engine::Handle<CameraController> self(this);
    // The lambda keeps a copy of the event and calls this method again later, when the flag is
    // down and the request passes straight through.
    if (HoldDuringBlockedClose([self, e] {
            if (CameraController* me = self.Get()) me->EndTransition(e);
        }))
        return;
    // Both slots are written even when the event carries no callbacks, which clears those left by
    // the previous open.
    transition->onEnterEnded = e.OnTransitionEnterEnded;
    transition->onEnterStarted = e.OnTransitionEnterStarted;
    transition->PlayEnter();
}

void CameraController::DoCameraShake(const E_CameraShake& e) {
    Engine::CameraShaker* shaker = shaker_.Get();
    if (!shaker) return;
    // A new shake replaces the running one instead of adding to it.
    shaker->StopShaking();
    shaker->Shake(e.shakePreset);
}

void CameraController::OnStartedTransition(int to, int /*from*/) {
    E_CameraOnRoomEnter room;
    room.id = to;
    Engine::CameraRooms* rooms = rooms_.Get();
    // An index outside the list leaves the name at its default, yet the event still goes out with
    // the id. With 3 rooms, 2 gets a name and 3 does not.
    if (to >= 0 && rooms && to < static_cast<int>(rooms->rooms.size()))
        room.name = rooms->rooms[static_cast<size_t>(to)].id;
    Events::Trigger<E_CameraOnRoomEnter>(room);
}

void CameraController::OnCredits(const E_CameraPrepareForCredits& e) {
    Engine::ScreenTransition* transition = transitions_.Get();
    if (!transition) return;
    Engine::Handle<CameraController> self(this);
    if (HoldDuringBlockedClose([self, e] {
            if (CameraController* me = self.Get()) me->OnCredits(e);
        }))
        return;
    const Engine::Rect target = e.target;
    // The viewport changes only once the exit has ended, so the jump happens behind the closed
    // screen. transitionBlocked_ is not consulted, so the credits also run after a blocked close.
    transition->onExitEnded = [self, target] {
        CameraController* me = self.Get();
        if (!me) return;
        if (Engine::Camera* camera = me->camera_.Get()) camera->viewport = target;
        if (Engine::ScreenTransition* t = me->transitions_.Get()) {
            // The credits' opening carries no callbacks: those of the last open request have
            // run already and must not run a second time.
            t->onEnterStarted = nullptr;
            t->onEnterEnded = nullptr;
            t->PlayEnter();
        }
    };
    transition->PlayExit();
}

void CameraController::ActivateCameras(bool value) {
    std::vector<Engine::Camera*> cameras;
    Owner().GetComponentsInChildren(cameras, true);
    for (Engine::Camera* camera : cameras) camera->SetEnabled(value);
    if (value) Refresh();
}

void CameraController::Refresh() {
    if (Engine::CameraRig* rig = cameraRig_.Get()) rig->Reset();
    // The empty event opens without callbacks. During a blocked close this request is queued like
    // any other.
    if (Engine::Time::TimeScale() == 0) EndTransition(E_CameraTransitionEnter{});
}

void CameraController::ResetToRoomSize() {
    Engine::CameraRig* rig = cameraRig_.Get();
    Engine::CameraRooms* rooms = rooms_.Get();
    Engine::Camera* camera = camera_.Get();
    if (!rig || !rooms || !camera) return;
    const Engine::CameraRoom* room = rooms->CurrentRoom();
    if (!room) return;
    // The size divides the room's sides below, so a zero or negative one leaves the camera
    // unchanged.
    const Engine::Vec2 screen = rig->ScreenSizeInWorld();
    if (screen.x <= 0 || screen.y <= 0) return;
    const float width = room->rect.width, height = room->rect.height;
    const Engine::Vec2 view = camera->ViewSize();
    const float aspect = view.y > 0 ? view.x / view.y : 1;
    // The orthographic size is half the view's height. The side with the smaller room-to-screen
    // ratio decides, so the view stays within the room. On a 16 by 9 screen with a matching view,
    // a 16 by 18 room has ratios 1 and 2, so the width decides: 16 / (16/9) * 0.5 = 4.5. A 32 by 9
    // room has ratios 2 and 1 and takes 9 * 0.5 = 4.5.
    if (width / screen.x < height / screen.y) camera->orthographicSize = width / aspect * 0.5f;
    else camera->orthographicSize = height * 0.5f;
}

}  // namespace Brem
