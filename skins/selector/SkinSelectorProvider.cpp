/*
 * Gives access to one selector panel, made on demand from its template and remembered in a handle.
 * Every public call goes through Controller, so even asking whether the panel is active, or hiding
 * it, builds the panel and throws when that fails. The Try methods answer false and leave the
 * panel as it is when it is already in the wanted state.
 */
#include "skins/selector/SkinSelectorProvider.hpp"

#include <stdexcept>
#include <string>

#include "engine/SceneObject.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/MenuServices.hpp"
#include "skins/selector/CharactersPanelController.hpp"

namespace Brem {

CharactersPanelController& SkinSelectorProvider::Controller() {
    // A panel whose destruction has been requested may still be reached through the handle, so it
    // is passed over and a new one made.
    if (CharactersPanelController* live = _controller.Get(); live && !live->IsDestroyRequested()) return *live;
    auto panel = Engine::Resources::Load<Engine::ObjectTemplate>(kPanelResourcePath);
    if (!panel) throw std::runtime_error(std::string("the skin selector's template ") + kPanelResourcePath + " is missing");
    Engine::SceneObject* object = Core::Get<Services::IGlobalCanvasService>()->Instantiate(*panel, kCanvasPriority);
    CharactersPanelController* controller = object ? object->GetComponent<CharactersPanelController>() : nullptr;
    if (!controller)
        throw std::runtime_error(std::string("the skin selector's template ") + kPanelResourcePath +
                                 " has no CharactersPanelController");
    _controller = Engine::Handle<CharactersPanelController>(controller);
    return *controller;
}

bool SkinSelectorProvider::Active() { return Controller().Active(); }

bool SkinSelectorProvider::TryDisplay() {
    CharactersPanelController& panel = Controller();
    if (panel.Active()) return false;
    panel.Display();
    return true;
}

bool SkinSelectorProvider::TryHide() {
    CharactersPanelController& panel = Controller();
    if (!panel.Active()) return false;
    panel.Hide();
    return true;
}

}  // namespace Brem
