/*
 * Polls the hero's velocity every frame and switches this object's box collider to match.
 */
#include "world/areas/PathOfFaith.hpp"

#include "character/core/Character.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void PathOfFaith::Describe(Engine::TypeBuilder<PathOfFaith>&) {}

void PathOfFaith::Start() { boxCollider = GetComponent<Engine::BoxCollider2D>(); }

void PathOfFaith::Update() {
    Engine::BoxCollider2D* box = boxCollider.Get();
    Hero* hero = Hero::Instance();
    Stridekit::Character* character = hero ? hero->GetCharacter() : nullptr;
    if (!box || !character) return;
    // The comparison is exact: a speed of 0.001 keeps the box on, while a purely vertical fall
    // turns it off.
    box->SetEnabled(character->Velocity().x != 0);
}

}  // namespace Brem
