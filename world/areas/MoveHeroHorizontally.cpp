/*
 * Puts the hero's object at the x of a respawn object whenever a collider enters, with no check of
 * what that collider belongs to.
 */
#include "world/areas/MoveHeroHorizontally.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void MoveHeroHorizontally::Describe(Engine::TypeBuilder<MoveHeroHorizontally>& t) {
    t.Field("respawn", &MoveHeroHorizontally::respawn).Field("heroTransform", &MoveHeroHorizontally::heroTransform);
}

void MoveHeroHorizontally::OnTriggerEnter2D(Engine::Collider2D&) {
    // Resolved at the event rather than at startup, so a target set beforehand wins and a
    // destroyed one is looked up again.
    if (!heroTransform.Get())
        if (Hero* hero = Hero::Instance()) heroTransform = Engine::Handle<Engine::SceneObject>(&hero->Owner());
    Engine::SceneObject* target = respawn.Get();
    Engine::SceneObject* moved = heroTransform.Get();
    if (!target || !moved) return;
    const Engine::Vec3 at = moved->GetTransform().Position();
    // With `respawn` at x 12, a hero at (40, 3, 0) ends up at (12, 3, 0).
    moved->GetTransform().SetPosition({target->GetTransform().Position().x, at.y, at.z});
}

}  // namespace Brem
