/*
 * Carries out what a plain menu item does when it is confirmed. DoAction switches on the item's
 * action and takes its argument from supportingString or supportingObject, depending on the case.
 * Some cases act on the menu above the item, others on the world, the clock or an activation group
 * on the same object. Actions that belong to specialised items only log a warning. A case that
 * returns is finished, while one that breaks goes on to the quit request at the end, so a new case
 * needs its own return.
 */
#include "kit/menu/UIMenuItem.hpp"

#include <vector>

#include "character/common/TimeManager.hpp"
#include "character/core/Character.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/hud/IUIActivationGroup.hpp"
#include "kit/menu/IMenu.hpp"

namespace Stridekit::Extras {

IMenu* UIMenuItem::OwningMenu() const { return Owner().GetComponentInParent<IMenu>(); }

void UIMenuItem::DoAction() {
    Engine::World& world = GetWorld();
    switch (action) {
        case UIMenuAction::SHOW_MENU: {
            IMenu* current = OwningMenu();
            if (!current) {
                Engine::Console::Warning("Trying to open a sub-menu but can't find the current IMenu.");
                return;
            }
            // Both menus are checked before either changes, so a wrong target leaves the current
            // menu open instead of hiding it with nothing to replace it.
            IMenu* target = supportingObject ? supportingObject->GetComponent<IMenu>() : nullptr;
            if (!target) {
                Engine::Console::Warning("Trying to open a sub menu that isn't an IMenu");
                return;
            }
            current->Hide();
            target->Show();
            return;
        }
        case UIMenuAction::LOAD_SCENE: {
            std::vector<Character*> characters;
            world.FindObjectsOfType<Character>(characters);
            // Characters are told the name of the destination before the load starts, while they
            // and their scene still exist.
            for (Character* c : characters) c->AboutToExitScene(supportingString);
            // Has to come before LoadScene, because it records the scene being left; a
            // level-select map reads it to place its character.
            ILevelManager::PreviousLevel = world.ActiveScene().name;
            try {
                world.LoadScene(supportingString);
            } catch (const std::exception& e) {
                Engine::Console::Error("Menu item '" + title + "' could not load the scene '" + supportingString +
                                       "': " + e.what());
            }
            return;
        }
        case UIMenuAction::CONFIGURE_KEY:
            Engine::Console::Warning("You must use a UIMenuItem_KeyConfig when using the Configure Key action type.");
            return;
        case UIMenuAction::RESTORE_DEFAULT_KEYS:
            Engine::Console::Warning("You must use a UIMenuItem_KeyConfig restore default keys.");
            return;
        case UIMenuAction::MUSIC_VOLUME:
            Engine::Console::Warning("You must use a UIMenuItem_Volume when using the MUSIC_VOLUME action type.");
            return;
        case UIMenuAction::SFX_VOLUME:
            Engine::Console::Warning("You must use a UIMenuItem_Volume when using the SFX_VOLUME action type.");
            return;
        case UIMenuAction::SEND_MESSAGE:
            // supportingString is the message itself here; without a receiver nothing happens.
            if (Engine::SceneObject* receiver = supportingObject.Get()) receiver->SendMessage(supportingString);
            return;
        case UIMenuAction::ACTIVATE_OBJECT: Owner().SetActive(true); return;
        case UIMenuAction::DEACTIVATE_OBJECT: Owner().SetActive(false); return;
        case UIMenuAction::PAUSE_AND_HIDE:
            // The menu is hidden even when there is no TimeManager.
            if (TimeManager* clock = TimeManager::Instance()) clock->TogglePause(false);
            if (IMenu* menu = OwningMenu()) menu->Hide();
            return;
        case UIMenuAction::USE_ITEM:
            Engine::Console::Warning("You must use a UIMenuItem_Inventory when using the USE_ITEM action type.");
            return;
        case UIMenuAction::USE_ITEM_AND_HIDE:
            Engine::Console::Warning(
                "You must use a UIMenuItem_Inventory when using the USE_ITEM_AND_HIDE action type.");
            return;
        case UIMenuAction::NUMBER_OF_PLAYERS:
            Engine::Console::Warning(
                "You must use UIMenuItem_NumberOfPlayers when using NUMBER_OF_PLAYERS action type.");
            return;
        case UIMenuAction::ACTIVATE_ITEM:
            // The group is looked up on the item's own object, not on supportingObject, and
            // supportingString tells it which entry to activate.
            if (IUIActivationGroup* group = Owner().GetComponent<IUIActivationGroup>())
                group->Activate(supportingString);
            else Engine::Console::Warning("Could not ACTIVATE_ITEM because no activation group could be found.");
            return;
        case UIMenuAction::DEACTIVATE_ITEM:
            if (IUIActivationGroup* group = Owner().GetComponent<IUIActivationGroup>())
                group->Deactivate(supportingString);
            else Engine::Console::Warning("Could not DEACTIVATE_ITEM because no activation group could be found.");
            return;
        case UIMenuAction::EXIT:
        case UIMenuAction::SWITCH_INPUT_TYPE:
        case UIMenuAction::SELECT_PLAYER: break;
    }
    // EXIT, and every action a plain item has no other answer for, quits.
    world.RequestQuit();
}

}  // namespace Stridekit::Extras
