#pragma once
#include "engine/Component.hpp"
#include "run/items/Damage.hpp"

namespace App {

/// A pot or a block of the level, standing in for the world's breakables: a weapon's hit
/// ("OnDamage") or a blast ("Break") breaks it: it bursts and is gone.
class Breakable : public Engine::Component {
public:
    /// Hits it takes before it breaks (a super sword's hit breaks it at once).
    int toughness = 1;

    void OnDamage(const Brem::Damage& damage);
    void Break();

    bool Broken() const { return broken_; }

private:
    int lastHit_ = -1;
    bool broken_ = false;
};

}  // namespace App
