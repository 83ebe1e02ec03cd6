#pragma once
#include <string>

namespace Engine {
class World;
}

namespace Stridekit {

class Character;
class IUIActivationGroup;
class IUIInventory;

/// The inventory on the character's object or among its children, or none.
IUIInventory* InventoryOf(Character& character);
/// The activation group of that name among the character's children (when a character is
/// given), else the first one of that name in the scene, or none.
IUIActivationGroup* FindActivationGroup(Character* character, const std::string& groupName, Engine::World& world);

}  // namespace Stridekit
