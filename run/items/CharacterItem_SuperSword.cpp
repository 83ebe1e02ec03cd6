#include "run/items/CharacterItem_SuperSword.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void CharacterItem_SuperSword::Describe(Engine::TypeBuilder<CharacterItem_SuperSword>& t) {
    t.Field("damageAmount", &CharacterItem_SuperSword::damageAmount)
        .Field("slashDuration", &CharacterItem_SuperSword::slashDuration);
}

void CharacterItem_SuperSword::OnStart() { swordCollider_ = GetComponent<Engine::BoxCollider2D>(); }

void CharacterItem_SuperSword::Slash() {
    // Before its first frame the collider is looked up here.
    if (!swordCollider_.Get()) swordCollider_ = GetComponent<Engine::BoxCollider2D>();
    Engine::BoxCollider2D* blade = swordCollider_.Get();
    if (!blade) return;
    blade->SetEnabled(true);
    // Timed apart from the object's activity: the blade always goes off again.
    Engine::Handle<Engine::BoxCollider2D> handle(blade);
    Engine::Tweens::NewSequence().AppendInterval(slashDuration).AppendCallback([handle] {
        if (Engine::BoxCollider2D* c = handle.Get()) c->SetEnabled(false);
    });
}

void CharacterItem_SuperSword::Send(Engine::SceneObject& target, Engine::Vec2 at) {
    damage = Damage::NewHit(*this, ItemTypes::SuperSword, damageAmount, at);
    target.SendMessageUpwards("OnDamage", damage);
}

void CharacterItem_SuperSword::OnTriggerEnter2D(Engine::Collider2D& other) {
    Engine::SceneObject& target = other.Owner();
    const Engine::Transform& t = GetTransform();
    if (!target.GetComponent<Engine::Tilemap>()) {
        Send(target, t.Position2D());
        return;
    }
    // Two cells wide (along the blade, whichever way the hero faces) and three high.
    const Engine::Vec2 right = t.Right();
    const Engine::Vec2 a = t.Position2D() + right * 0.25f;
    const Engine::Vec2 w = right * t.LossyScale().x;
    const Engine::Vec2 u = t.Up();
    Engine::Handle<Engine::SceneObject> handle(&target);
    for (const Engine::Vec2 at : {a, a + w, a + u, a + w + u, a + u * 2, a + w + u * 2}) {
        // A receiver may destroy the tilemap's object at once; the rest then have no target.
        Engine::SceneObject* o = handle.Get();
        if (!o) return;
        Send(*o, at);
    }
}

Engine::BoxCollider2D* CharacterItem_SuperSword::SwordCollider() const { return swordCollider_.Get(); }

}  // namespace Brem
