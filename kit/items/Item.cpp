/*
 * Turns a trigger contact into the collection of an item. OnTriggerEnter2D passes the contact to
 * CheckCollect, which looks for a character reference and lets only the first one through to
 * DoCollect. That hands the item to the character's ItemManager, then raises the event or switches
 * the object off, and lastly updates the persistent state. The hasHitCharacter flag blocks further
 * collection until Reset clears it.
 */
#include "kit/items/Item.hpp"

#include "character/core/Character.hpp"
#include "character/core/CharacterCompanions.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/items/ItemManager.hpp"

namespace Stridekit {

void Item::OnCollectItem(Character* character) { OnCollectItem(itemClass, type, 1, character); }

void Item::OnCollectItem(ItemClass cls, const std::string& itemType, Character* character) {
    OnCollectItem(cls, itemType, 1, character);
}

void Item::OnCollectItem(ItemClass cls, const std::string& itemType, int32_t amount, Character* character) {
    if (CollectItem.HasHandlers()) CollectItem.Raise(*this, ItemEventArgs(cls, itemType, amount, character));
}

bool Item::FindCollider() {
    myCollider = GetComponent<Engine::Collider2D>();
    if (myCollider.Get()) return true;
    Engine::Console::Error("An Item must be on the same Object as a Collider");
    return false;
}

void Item::Init() { FindCollider(); }

void Item::OnTriggerEnter2D(Engine::Collider2D& other) {
    // The collider test also keeps an item whose FindCollider failed from being collected by
    // touch.
    if (IsActiveAndEnabled() && myCollider.Get()) CheckCollect(other);
}

void Item::CheckCollect(Engine::Collider2D& other) {
    auto* reference = other.Owner().GetComponent<ICharacterReference>();
    if (!reference || hasHitCharacter) return;
    // Set before DoCollect, so that a further contact arising while the collection runs is turned
    // away.
    hasHitCharacter = true;
    DoCollect(reference->GetCharacter());
}

void Item::DoCollect(Character* character) {
    // Without a character no inventory is changed, but the event and the persistent state below
    // are still handled.
    if (character)
        if (auto* manager = character->Owner().GetComponentInChildren<ItemManager>()) manager->CollectItem(*this);
    DoEventForCollect(character);
    if (auto* persistence = GetComponent<IPersistableObject>()) persistence->SetState(false);
}

void Item::DoEventForCollect(Character* character) {
    if (CollectItem.HasHandlers()) OnCollectItem(itemClass, type, 1, character);
    else Owner().SetActive(false);
}

void Item::Reset() {
    hasHitCharacter = false;
    if (Engine::Collider2D* collider = myCollider.Get()) collider->SetEnabled(true);
}

}  // namespace Stridekit
