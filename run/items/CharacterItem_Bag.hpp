#pragma once
#include "run/items/CharacterItem.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

/// The bag collects the rupees it passes over (within half a unit of it).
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
