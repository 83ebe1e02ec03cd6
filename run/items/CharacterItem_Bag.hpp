#pragma once
#include "run/items/CharacterItem.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// The bag collects the rupees its carrier passes over: those within half a unit of the hero's
/// body (its main collider), wherever on the hero the bag is carried; a hero without a body
/// collects around the bag itself.
class CharacterItem_Bag : public CharacterItem, public Services::IRupeeBag {
public:
    static constexpr float Reach = 0.5f;

    int CurrentAmount() const { return currentAmount; }
    void AddRupees(int amount) override { currentAmount += amount; }

    int currentAmount = 0;

protected:
    void Update() override;
};

}  // namespace Brem
