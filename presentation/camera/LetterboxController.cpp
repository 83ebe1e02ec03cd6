/*
 * Switches the letterbox between the two amounts in `letterboxRange`: each switch starts the
 * animation first and raises the event in the same call, so listeners hear of it without a wait
 * for `animationTime`.
 */
#include "presentation/camera/LetterboxController.hpp"

#include "engine/camera/CameraRig.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

LetterboxController* LetterboxController::Instance() {
    Engine::CameraRig* rig = Engine::CameraRig::Instance();
    return rig ? rig->GetComponent<LetterboxController>() : nullptr;
}

void LetterboxController::Describe(Engine::TypeBuilder<LetterboxController>& t) {
    t.Field("letterboxRange", &LetterboxController::letterboxRange)
        .Field("animationTime", &LetterboxController::animationTime);
}

void LetterboxController::Set(bool value) {
    if (value) Activate();
    else Deactivate();
}

// The current state is not checked: a second call animates towards `y` again and raises the event
// again.
void LetterboxController::Activate() {
    AnimateAmount(letterboxRange.y, animationTime);
    OnLetterboxAction.Invoke(true);
}

void LetterboxController::Deactivate() {
    AnimateAmount(letterboxRange.x, animationTime);
    OnLetterboxAction.Invoke(false);
}

}  // namespace Brem
