#pragma once
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

/// A level component that acts for the hero only asks this of the collider's object: it has a
/// Hero, or it is the hero's own object.
inline bool IsHeroObject(const Engine::SceneObject& object) {
    if (object.GetComponent<Hero>()) return true;
    const Hero* hero = Hero::Instance();
    return hero && &hero->Owner() == &object;
}

}  // namespace Brem
