/*
 * Throws a projectile out from the hero and brings it back. OnUse starts a tween for the way out
 * with target empty; when the tween ends it sets target to the hero, and Update then moves the
 * projectile there until it is close enough to catch, which calls Withdraw. While fired is true
 * Update also spins the projectile and sends damage to what it touches.
 */
#include "proto/items/CharacterItem_Boomerang.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/World.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/hero/Hero.hpp"

namespace Proto {

void CharacterItem_Boomerang::Describe(Engine::TypeBuilder<CharacterItem_Boomerang>& t) {
    t.Field("rotationSpeed", &CharacterItem_Boomerang::rotationSpeed)
        .Field("returnSpeed", &CharacterItem_Boomerang::returnSpeed)
        .Field("fired", &CharacterItem_Boomerang::fired);
}

void CharacterItem_Boomerang::Awake() {
    CharacterItem::Awake();
    const auto& children = GetTransform().Children();
    if (!children.empty()) boomerangProjectile = &children.front()->Owner();
}

void CharacterItem_Boomerang::OnUse(const std::any&) {
    Hero* hero = owner.Get();
    Engine::SceneObject* projectile = boomerangProjectile.Get();
    if (!hero || !projectile) return;
    target = nullptr;
    fired = true;
    // The sign of the scale tells the facing: a hero at x = 10 with a negative scale starts the
    // throw at 9.5 and ends it at 6.
    const float facing = hero->GetTransform().LocalScale().x < 0 ? -1.0f : 1.0f;
    const Engine::Vec3 d{facing, 0, 0};
    const Engine::Vec3 from = hero->GetTransform().Position();
    Engine::Transform& t = projectile->GetTransform();
    // Detached so that the hero's own movement no longer carries the projectile along.
    t.SetParent(nullptr, true);
    t.SetPosition(from + d * kThrowStart);
    const Engine::Handle<CharacterItem_Boomerang> self(this);
    Engine::Tweens::Move(t, from + d * kThrowReach, 1.0).OnComplete([self] {
        CharacterItem_Boomerang* me = self.Get();
        if (me && me->owner) me->target = &me->owner->Owner();
    });
}

void CharacterItem_Boomerang::Update() {
    if (!fired) return;
    Engine::SceneObject* projectile = boomerangProjectile.Get();
    if (!projectile) {
        fired = false;
        return;
    }
    Engine::Transform& t = projectile->GetTransform();
    t.SetRotation(t.Rotation() + rotationSpeed * Engine::Time::DeltaTime());
    if (Engine::SceneObject* back = target.Get()) {
        const Engine::Vec3 to = back->GetTransform().Position();
        const Engine::Vec3 gap = to - t.Position();
        const float distance = gap.Length();
        // Dividing by the distance makes the step returnSpeed long however far the hero is: with
        // 0.1, a gap of 2 is scaled by 0.05. The check avoids dividing by zero.
        if (distance > 0) t.SetPosition(t.Position() + gap * (returnSpeed / distance));
        if (distance < kCatchDistance) {
            fired = false;
            Withdraw();
        }
    }
    std::vector<Engine::Collider2D*> hits;
    Engine::Physics2D::OverlapCircleAll(t.Position2D(), kHitRadius, Engine::AllLayers, hits);
    // Handles let the loop skip an object that an earlier message destroyed.
    std::vector<Engine::Handle<Engine::SceneObject>> struck;
    for (Engine::Collider2D* hit : hits) struck.emplace_back(&hit->Owner());
    for (const auto& object : struck)
        if (Engine::SceneObject* o = object.Get()) o->SendMessage("OnDamage", 1);
}

}  // namespace Proto
