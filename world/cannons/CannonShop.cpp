/*
 * Sells one type of cannon as soon as the hero steps into the trigger, with no further
 * confirmation. Entering runs Serve, which picks the answer and completes the sale when it can,
 * and Say shows that answer in a balloon; leaving hides the balloon again. The purchase is
 * recorded through CannonsManager, so the next visit takes the already acquired branch.
 */
#include "world/cannons/CannonShop.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem_Bag.hpp"
#include "world/cannons/CannonsManager.hpp"

namespace Brem {

namespace {

/// The hero on the object or among its children (his body volume may sit on a child).
bool HoldsHero(const Engine::SceneObject& o) {
    std::vector<Hero*> heroes;
    o.GetComponentsInChildren(heroes);
    return !heroes.empty();
}

}  // namespace

void CannonShop::Describe(Engine::TypeBuilder<CannonShop>& t) {
    t.Field("requiredRupees", &CannonShop::requiredRupees)
        .Field("cannonToUnlock", &CannonShop::cannonToUnlock)
        .Field("takeTheBagText", &CannonShop::takeTheBagText)
        .Field("notEnoughRupeesText", &CannonShop::notEnoughRupeesText)
        .Field("sellCannonText", &CannonShop::sellCannonText)
        .Field("alreadyAcquiredText", &CannonShop::alreadyAcquiredText);
}

const std::string& CannonShop::Serve() {
    // Tested before the bag and the price, so an owner who comes back is not charged again.
    if (CannonsManager::IsCannonAvailable(cannonToUnlock)) return alreadyAcquiredText;
    const Hero* hero = Hero::Instance();
    // A dynamic_cast of null gives null, so a missing hero, a missing bag and an item of another
    // class all lead to the same answer.
    auto* bag = hero ? dynamic_cast<CharacterItem_Bag*>(hero->GetItem(ItemTypes::Bag)) : nullptr;
    if (!bag) return takeTheBagText;
    // An exact amount is enough: at a price of 5, a bag of 5 buys and is left with 0, while a bag
    // of 4 is turned away untouched.
    if (bag->currentAmount < requiredRupees) return notEnoughRupeesText;
    CannonsManager::UnlockCannon(cannonToUnlock);
    bag->currentAmount -= requiredRupees;
    return sellCannonText;
}

void CannonShop::Say(const std::string& text) {
    // Kept in the member so that the exit can pass this very balloon to HideMessage.
    balloon_ = std::make_shared<WithoutTimeReadingChatData>(&Owner(), text, false);
    ChatManager::DisplayMessage(balloon_);
}

void CannonShop::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!HoldsHero(other.Owner())) return;
    Say(Serve());
}

void CannonShop::OnTriggerExit2D(Engine::Collider2D& other) {
    if (!HoldsHero(other.Owner())) return;
    ChatManager::HideMessage(balloon_);
}

}  // namespace Brem
