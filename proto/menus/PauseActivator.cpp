/*
 * Each frame the on-screen pause button is polled and a press is passed to the prototype service
 * as a request for the popup; without that input the component disables itself on waking.
 */
#include "proto/menus/PauseActivator.hpp"

#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Proto {

void PauseActivator::Awake() {
    if (!Brem::Core::Get<Brem::Services::IUIInputService>()->Available()) SetEnabled(false);
}

void PauseActivator::Update() {
    if (Brem::Core::Get<Brem::Services::IUIInputService>()->PauseButtonDown())
        Brem::Core::Get<Brem::Services::IPrototypeService>()->DisplayPause();
}

}  // namespace Proto
