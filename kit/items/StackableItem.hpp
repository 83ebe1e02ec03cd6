#pragma once
#include <cstdint>

#include "kit/items/Item.hpp"

namespace Stridekit {

/// An item that goes into the inventory `amount` at a time (a coin, a bag of gems). It is
/// always of class STACKABLE and is not remembered by persistence.
class StackableItem : public Item {
public:
    int32_t amount = 1;

    void Init() override;
    void DoCollect(Character* character) override;

    static void Describe(Engine::TypeBuilder<StackableItem>& t) { t.Field("amount", &StackableItem::amount); }
};

/// Heals the character that touches it by `amount` instead of going into the inventory.
class ItemHealth : public Item {
public:
    int32_t amount = 1;

    void Init() override;
    void DoCollect(Character* character) override;

    static void Describe(Engine::TypeBuilder<ItemHealth>& t) { t.Field("amount", &ItemHealth::amount); }
};

/// Adds `amount` seconds to the level timer (kept between 0 and its maximum), then goes into
/// the inventory like any item. Needs the scene's time manager to be a TimeManagerWithTimer.
class TimeBoost : public Item {
public:
    float amount = 0;

    void Init() override;
    void DoCollect(Character* character) override;

    static void Describe(Engine::TypeBuilder<TimeBoost>& t) { t.Field("amount", &TimeBoost::amount); }
};

/// Grants the power-up named `type` through the character's PowerUpManager, then goes into the
/// inventory like any item.
class PowerUp : public Item {
public:
    void DoCollect(Character* character) override;
};

}  // namespace Stridekit
