/*
 * Throws the item's first child as a projectile and withdraws the item once it is back. OnStart
 * finds the projectile, OnUse detaches it and starts a tween outward, and the end of that tween
 * sets target_ to the hero. Update spins the projectile while `fired` holds and, once target_ is
 * set, steers it home. Without a projectile found in OnStart, a use does nothing.
 */
#include "run/items/CharacterItem_Boomerang.hpp"

#include <cmath>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CharacterItem_Boomerang::Describe(Engine::TypeBuilder<CharacterItem_Boomerang>& t) {
    t.Field("rotationSpeed", &CharacterItem_Boomerang::rotationSpeed)
        .Field("returnSpeed", &CharacterItem_Boomerang::returnSpeed);
}

void CharacterItem_Boomerang::OnStart() {
    if (Engine::Transform* first = GetTransform().GetChild(0)) boomerangProjectile_ = &first->Owner();
}

void CharacterItem_Boomerang::OnUse(const std::any&) {
    Hero* hero = OwnerHero();
    Engine::SceneObject* projectile = boomerangProjectile_.Get();
    if (!hero || !projectile) return;
    // An empty target keeps Update to spinning alone, so that it does not pull against the outward
    // tween.
    target_.Reset();
    fired = true;
    const float facing = hero->FacingScaleX() < 0 ? -1.0f : 1.0f;
    const Engine::Vec3 from = hero->GetTransform().Position();
    Engine::Transform& p = projectile->GetTransform();
    p.SetParent(nullptr, true);
    p.SetPosition(from + Engine::Vec3{0.5f * facing, 0, 0});
    projectile->SetActive(true);
    Engine::Handle<CharacterItem_Boomerang> self(this);
    Engine::Handle<Engine::SceneObject> heroObject(&hero->Owner());
    // Thrown left from x = 10, the projectile starts at 9.5 and reaches 6 after a second.
    Engine::Tweens::Move(p, from + Engine::Vec3{4 * facing, 0, 0}, 1).OnComplete([self, heroObject] {
        if (CharacterItem_Boomerang* b = self.Get()) b->target_ = heroObject;
    });
}

void CharacterItem_Boomerang::Update() {
    Engine::SceneObject* projectile = boomerangProjectile_.Get();
    if (!fired || !projectile) return;
    Engine::Transform& p = projectile->GetTransform();
    p.SetLocalRotation(p.LocalRotation() + rotationSpeed * Engine::Time::DeltaTime());
    Engine::SceneObject* target = target_.Get();
    if (!target) return;
    const Engine::Vec2 v = target->GetTransform().Position2D() - p.Position2D();
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The check avoids a division by zero when the projectile sits exactly on the hero.
    if (length > 0) p.Translate(Engine::Vec3{v.x / length, v.y / length, 0} * returnSpeed);
    if (length < 0.5f) {
        fired = false;
        Withdraw();
    }
}

void CharacterItem_Boomerang::OnDestroy() {
    // Out of the item, the projectile would outlive it.
    if (Engine::SceneObject* projectile = boomerangProjectile_.Get())
        if (!projectile->GetTransform().IsChildOf(&GetTransform())) GetWorld().Destroy(projectile);
    CharacterItem::OnDestroy();
}

}  // namespace Brem
