/*
 * Compares the entering collider's object with the hero's own, so colliders on other objects, even
 * the hero's children, change nothing.
 */
#include "app/SuperFormShrine.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/hero/Hero.hpp"

namespace App {

void SuperFormShrine::OnTriggerEnter2D(Engine::Collider2D& other) {
    Brem::Hero* hero = Brem::Hero::Instance();
    if (!hero || &other.Owner() != &hero->Owner()) return;
    if (darkLord) hero->TransformIntoDarkLord();
    else hero->TransformIntoSuperViri();
}

}  // namespace App
