/*
 * Reports through E_MapPicked that the map is held, with true when the item starts and false when
 * it is prepared for sacrifice; RemoveItem takes it out of the hero's treasures.
 */
#include "run/items/CharacterItem_Map.hpp"

#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void CharacterItem_Map::OnStart() { Services::Events::Trigger<Services::E_MapPicked>(Services::E_MapPicked{true}); }

void CharacterItem_Map::PrepareToSacrifice() {
    CharacterItem::PrepareToSacrifice();
    GetTransform().SetLocalScale({1, 1, 1});
    Services::Events::Trigger<Services::E_MapPicked>(Services::E_MapPicked{false});
}

void CharacterItem_Map::RemoveItem() {
    if (Hero* hero = OwnerHero()) hero->RemoveTreasure(ItemTypes::Map);
}

}  // namespace Brem
