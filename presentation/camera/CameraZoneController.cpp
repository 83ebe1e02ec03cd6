/*
 * Passes show and hide requests on to the room label and remembers the last one. Awake puts the
 * holder in a shared handle for Instance, and Start applies the initial hiding before it
 * subscribes to the visibility event.
 */
#include "presentation/camera/CameraZoneController.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

namespace {
Engine::Handle<CameraZoneController>& TheInstance() {
    static Engine::Handle<CameraZoneController> instance;
    return instance;
}
}  // namespace

CameraZoneController* CameraZoneController::Instance() { return TheInstance().Get(); }

void CameraZoneController::Describe(Engine::TypeBuilder<CameraZoneController>& t) {
    t.Field("timeToAppear", &CameraZoneController::timeToAppear)
        .Field("cameraZoneText", &CameraZoneController::cameraZoneText)
        .Field("hideAtStart", &CameraZoneController::hideAtStart);
}

void CameraZoneController::Awake() { TheInstance() = Engine::Handle<CameraZoneController>(this); }

void CameraZoneController::OnDestroy() {
    // The slot is cleared only while it still points here, so a holder that woke later stays
    // registered.
    if (TheInstance().Get() == this) TheInstance() = {};
}

void CameraZoneController::Start() {
    if (hideAtStart) {
        visible_ = false;
        // A time of 0 skips the slide and fade, so the label is not seen leaving.
        SetVisible(false, 0);
    }
    Engine::Handle<CameraZoneController> self(this);
    Services::Events::Subscribe<Services::E_VisibleCameraZone>(&Owner(),
                                                               [self](const Services::E_VisibleCameraZone& e) {
                                                                   if (CameraZoneController* me = self.Get())
                                                                       me->SetVisible(e.visible, me->timeToAppear);
                                                               });
}

void CameraZoneController::SetVisible(bool value, float time) {
    // The state is recorded even when no text is linked, so Visible reports the last request.
    visible_ = value;
    if (CameraZoneText* text = cameraZoneText.Get()) text->SetVisibleText(value, time);
}

}  // namespace Brem
