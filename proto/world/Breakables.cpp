/*
 * Breaks objects in short tween sequences that end by destroying them. Each class sets a private
 * flag when its break begins, so a second one cannot start, and the callbacks hold a handle that
 * they look up again, doing nothing if the object has already gone.
 */
#include "proto/world/Breakables.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"

namespace Proto {

void Slashable::Describe(Engine::TypeBuilder<Slashable>& t) { t.Field("health", &Slashable::health); }

void Slashable::OnDamage(int amount) {
    // Health is not held at zero: from 3, two hits of 2 leave 1 and then -1, and the second starts
    // the break.
    health -= amount;
    // Hits that land while it already goes change nothing more.
    if (health > 0 || breaking_) return;
    breaking_ = true;
    const Engine::Handle<Engine::SceneObject> self(&Owner());
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The box collider goes off before the shrink, so the object does not block during the 0.2 s
    // it takes to vanish.
    s.AppendCallback([self] {
        if (Engine::SceneObject* o = self.Get())
            if (auto* box = o->GetComponent<Engine::BoxCollider2D>()) box->SetEnabled(false);
    });
    s.Append(Engine::Tweens::Scale(GetTransform(), 0.0f, kShrinkTime));
    s.AppendCallback([self] {
        if (Engine::SceneObject* o = self.Get()) o->GetWorld().Destroy(o);
    });
    s.SetTarget(&Owner());
}

void Diggable::Dig() {
    if (digging_) return;
    digging_ = true;
    const Engine::Handle<Engine::SceneObject> self(&Owner());
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::Scale(GetTransform(), 0.0f, kDigTime).SetEase(Engine::Ease::OutQuad));
    // Joined, not appended: the turn runs beside the shrink, and the destruction follows once both
    // are done.
    s.Join(Engine::Tweens::Rotate(GetTransform(), 90.0f, kDigTime).SetEase(Engine::Ease::OutQuad));
    s.AppendCallback([self] {
        if (Engine::SceneObject* o = self.Get()) o->GetWorld().Destroy(o);
    });
    s.SetTarget(&Owner());
}

}  // namespace Proto
