#pragma once
#include "proto/items/CharacterItem.hpp"

namespace Proto {

/// The bag: while it has room it calls every gem close to it; a gem counts once its own flight
/// into the bag has ended.
class CharacterItem_Bag : public CharacterItem {
public:
    static constexpr float kReach = 0.5f;

    int maxAmount = 5;
    int currentAmount = 0;

    static void Describe(Engine::TypeBuilder<CharacterItem_Bag>& t);

protected:
    void Update() override;
};

}  // namespace Proto
