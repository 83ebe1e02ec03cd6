#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/IEventService.hpp"

namespace RunTests {

/// A camera for the run's own tests, which cannot reach the presentation's camera control: it
/// serves the screen's close and open requests by calling their actions at once, the open
/// request's started action first, inside the raise. Like the camera control it subscribes on its
/// first frame, before the run director's, and after a close request marked `blocked` ignores every
/// later close request of the scene.
class InstantCamera : public Engine::Component {
public:
    /// Before the run director's first frame, as the camera control.
    static constexpr int ExecutionOrder = -100;

    bool Blocked() const { return blocked_; }

protected:
    void Start() override {
        namespace S = Brem::Services;
        auto events = Brem::Core::Get<S::IEventService>();
        Engine::Handle<InstantCamera> self(this);
        events->Subscribe<S::E_CameraTransitionExit>(&Owner(), [self](const S::E_CameraTransitionExit& e) {
            InstantCamera* me = self.Get();
            if (!me || me->blocked_) return;
            me->blocked_ = e.blocked;
            if (e.OnTransitionExitEnded) e.OnTransitionExitEnded();
        });
        events->Subscribe<S::E_CameraTransitionEnter>(&Owner(), [](const S::E_CameraTransitionEnter& e) {
            if (e.OnTransitionEnterStarted) e.OnTransitionEnterStarted();
            if (e.OnTransitionEnterEnded) e.OnTransitionEnterEnded();
        });
    }

private:
    bool blocked_ = false;
};

}  // namespace RunTests
