/*
 * World pieces that react once, each guarded by its own flag, which is also a described field. A
 * thrown switch sends its target "Activate" by name, so it needs to know nothing of the target's
 * class; the bridge has a method of that name. The trap door reacts to hits itself.
 */
#include "proto/world/Mechanisms.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"

namespace Proto {

void Switch::Describe(Engine::TypeBuilder<Switch>& t) {
    t.Field("target", &Switch::target).Field("used", &Switch::used);
}

void Switch::Start() {
    if (auto* own = GetComponent<Engine::Collider2D>()) own->SetIsTrigger(true);
}

void Switch::OnDamage(int) { Throw(); }

void Switch::OnTriggerEnter2D(Engine::Collider2D&) { Throw(); }

void Switch::Throw() {
    if (used) return;
    used = true;
    Engine::Transform& t = GetTransform();
    const Engine::Vec3 scale = t.LocalScale();
    // The lever shows that it is thrown by halving its width, say from 1 to 0.5; the flag tested
    // above keeps it from halving again.
    t.SetLocalScale({scale.x * 0.5f, scale.y, scale.z});
    if (Engine::SceneObject* o = target.Get()) o->SendMessage("Activate", target);
}

void Bridge::Describe(Engine::TypeBuilder<Bridge>& t) {
    t.Field("targetPosition", &Bridge::targetPosition)
        .Field("targetScale", &Bridge::targetScale)
        .Field("deployTime", &Bridge::deployTime)
        .Field("active", &Bridge::active);
}

// Call it while the bridge stands deployed, before it is moved away: Activate goes from wherever
// the bridge is then to what is stored here.
void Bridge::SetTarget() {
    targetPosition = GetTransform().Position();
    targetScale = GetTransform().LocalScale();
}

void Bridge::Activate(Engine::Handle<Engine::SceneObject>) {
    if (active) return;
    active = true;
    Engine::Tweens::Move(GetTransform(), targetPosition, deployTime);
    Engine::Tweens::Scale(GetTransform(), targetScale, deployTime);
}

void TrapDoor::Describe(Engine::TypeBuilder<TrapDoor>& t) {
    t.Field("folded", &TrapDoor::folded).Field("fallTime", &TrapDoor::fallTime);
}

void TrapDoor::Start() {
    if (Engine::Transform* joint = GetTransform().Parent()) jointTransform = &joint->Owner();
}

void TrapDoor::OnDamage(int) {
    Engine::SceneObject* joint = jointTransform.Get();
    if (!folded || !joint) return;
    // Turning the parent swings the door about its joint instead of its own origin; angle 0 is the
    // open position.
    Engine::Tweens::Rotate(joint->GetTransform(), 0.0f, fallTime).SetEase(Engine::Ease::OutBounce);
    folded = false;
}

}  // namespace Proto
