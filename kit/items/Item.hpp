#pragma once
#include <cstdint>
#include <string>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/items/ItemData.hpp"
#include "kit/items/ItemTypes.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

class Character;

/// A collectible lying in the level: a trigger collider on its own object. The first character
/// part (hurt box, hit box, CharacterReference) that touches it gives it to that character's
/// ItemManager, after which it raises CollectItem (a listener then decides what becomes of the
/// item) or, with no listener, switches its object off. A PersistableObject on the same object
/// remembers that it was taken. Reset() makes it collectable again.
class Item : public Engine::Component, public Engine::ITriggerListener {
public:
    ItemClass itemClass = ItemClass::NONE;
    std::string type;
    Engine::Handle<Engine::Collider2D> myCollider;
    bool hasHitCharacter = false;

    /// Raised on collection (sender: the item) with its class, type, amount and character.
    HandlerList<ItemEventArgs> CollectItem;

    virtual void OnCollectItem(Character* character);
    virtual void OnCollectItem(ItemClass itemClass, const std::string& type, Character* character);
    virtual void OnCollectItem(ItemClass itemClass, const std::string& type, int32_t amount, Character* character);
    virtual void Init();
    virtual void CheckCollect(Engine::Collider2D& other);
    virtual void DoCollect(Character* character);
    virtual void DoEventForCollect(Character* character);
    virtual void Reset();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;

    static void Describe(Engine::TypeBuilder<Item>& t) {
        t.Field("itemClass", &Item::itemClass).Field("itemType", &Item::type);
    }

protected:
    void Start() override { Init(); }
    /// Takes the collider on the item's own object; false (with the error) when there is none.
    bool FindCollider();
};

}  // namespace Stridekit
