#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
class SceneObject;
class Transform;
}  // namespace Engine

namespace Brem {

class CharacterItem;

/// One hit of a weapon, delivered to what it touches with the by-name message "OnDamage".
/// Receivers that must react once per hit (the level's grass tiles) ignore a record whose `ID`
/// equals the last one they took: one sword swing on several targets carries one `ID`.
struct Damage {
    int ID = 0;
    int amount = 0;
    /// World point of the hit (receivers made of tiles turn it into a cell).
    Engine::Vec2 position{};
    ItemTypes item = ItemTypes::None;
    /// The hero's object: its transform is the source of the hit.
    Engine::Handle<Engine::SceneObject> source;
    /// The weapon item that hit.
    Engine::Handle<CharacterItem> itemObject;

    /// A hit of a weapon in the hero's hand: the sword or the shotgun (not the super form's blade).
    bool WithWeapon() const { return item == ItemTypes::Sword || item == ItemTypes::Shotgun; }
    Engine::Transform* Source() const;

    /// A fresh hit id: a random fraction of 100000, cut to a whole number.
    static int NewID();
    /// A record of a new hit of `kind` by `weapon` (its hero as the source).
    static Damage NewHit(CharacterItem& weapon, ItemTypes kind, int amount, Engine::Vec2 position);
};

}  // namespace Brem
