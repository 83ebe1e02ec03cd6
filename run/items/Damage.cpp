/*
 * Builds the records that weapons send as hits, giving each a new id and handles to the weapon and
 * its hero.
 */
#include "run/items/Damage.hpp"

#include <random>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"

namespace Brem {

Engine::Transform* Damage::Source() const {
    Engine::SceneObject* o = source.Get();
    return o ? &o->GetTransform() : nullptr;
}

int Damage::NewID() {
    // Static, so it is seeded once and each call continues the same sequence.
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
    // The cast drops the decimals: a fraction of 0.25 gives 25000.
    return static_cast<int>(fraction(engine) * 100000.0f);
}

Damage Damage::NewHit(CharacterItem& weapon, ItemTypes kind, int amount, Engine::Vec2 position) {
    Damage d;
    d.ID = NewID();
    d.amount = amount;
    d.position = position;
    d.item = kind;
    // Without a hero the handle stays unset and Source() returns null.
    if (Hero* hero = weapon.OwnerHero()) d.source = Engine::Handle<Engine::SceneObject>(&hero->Owner());
    d.itemObject = Engine::Handle<CharacterItem>(&weapon);
    return d;
}

}  // namespace Brem
