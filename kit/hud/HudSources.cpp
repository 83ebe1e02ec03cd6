/*
 * Looks up the HUD's inventory and activation groups by interface, starting from a character's
 * object.
 */
#include "kit/hud/HudSources.hpp"

#include <vector>

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/hud/IUIActivationGroup.hpp"
#include "kit/hud/IUIInventory.hpp"

namespace Stridekit {

IUIInventory* InventoryOf(Character& character) { return character.Owner().GetComponentInChildren<IUIInventory>(true); }

IUIActivationGroup* FindActivationGroup(Character* character, const std::string& groupName, Engine::World& world) {
    std::vector<IUIActivationGroup*> groups;
    if (character) {
        character->Owner().GetComponentsInChildren(groups, true);
        // The character's own groups are tried first, so they win over a group of the same name
        // elsewhere in the scene.
        for (IUIActivationGroup* g : groups)
            if (g->GroupName() == groupName) return g;
        // None of these matched; the vector is emptied before it serves the scene-wide search.
        groups.clear();
    }
    world.FindObjectsOfType(groups);
    for (IUIActivationGroup* g : groups)
        if (g->GroupName() == groupName) return g;
    return nullptr;
}

}  // namespace Stridekit
