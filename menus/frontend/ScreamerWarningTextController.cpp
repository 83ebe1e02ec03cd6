/*
 * Asks its question through the NarrationOptionLauncher on the same object, stores the answer and
 * moves the first screen on. The object is inactive from Awake until Activate, which also clears
 * the answered flag so that the question can be put again.
 */
#include "menus/frontend/ScreamerWarningTextController.hpp"

#include "engine/SceneObject.hpp"
#include "presentation/narration/NarrationOptionLauncher.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"

namespace Brem {

void ScreamerWarningTextController::Awake() {
    launcher_ = GetComponent<NarrationOptionLauncher>();
    Owner().SetActive(false);
}

void ScreamerWarningTextController::Activate() {
    Owner().SetActive(true);
    answered_ = false;
    if (launcher_) launcher_->TriggerOptions();
}

void ScreamerWarningTextController::AllowScreamers(bool allowed) {
    Core::Get<Services::IMainDatabaseOptionsService>()->SetScreamersAllowed(allowed, true);
}

void ScreamerWarningTextController::SetScreamers(bool allowed) {
    // One answer per question: a second submit in the same narration changes nothing.
    if (answered_) return;
    // Set before the calls below, so a submit arriving during them is already ignored.
    answered_ = true;
    AllowScreamers(allowed);
    if (launcher_) launcher_->Hide();
    InitialScreenDirector::TryShowNextPanel();
}

}  // namespace Brem
