/*
 * Plays the pick-up animation on the rupee, then adds one to the bag and destroys the object. The
 * count comes last, at the end of the sequence, not at the moment of the pick.
 */
#include "world/interactables/Rupee.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

void Rupee::Pick(Services::IRupeeBag& bag) {
    if (picked) return;
    // Set before the animation starts, so a second Pick during it cannot count the rupee twice.
    picked = true;
    Engine::Transform& t = GetTransform();
    Engine::Handle<Rupee> self(this);
    // The bag is a component: held by handle, a bag gone before the count is simply not told.
    Engine::Handle<Engine::Component> bagComponent(dynamic_cast<Engine::Component*>(&bag));
    // A bag that is not a component has no handle to watch it, so it is kept as a raw pointer and
    // must outlive the animation.
    Services::IRupeeBag* plain = bagComponent.Get() ? nullptr : &bag;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.SetTarget(this);
    // Rising and growing share the first 0.25 seconds, thinning takes the next 0.25, and the count
    // follows at 0.5.
    s.Append(Engine::Tweens::Move(t, t.Position() + Engine::Vec3{0, RiseHeight, 0}, StepTime)
                 .SetEase(Engine::Ease::OutExpo));
    s.Join(Engine::Tweens::Scale(t, 1.5f, StepTime).SetEase(Engine::Ease::OutExpo));
    s.Append(Engine::Tweens::ScaleX(t, 0, StepTime));
    s.AppendCallback([self, bagComponent, plain] {
        Rupee* r = self.Get();
        if (!r) return;
        Services::IRupeeBag* counter = plain ? plain : dynamic_cast<Services::IRupeeBag*>(bagComponent.Get());
        if (counter) counter->AddRupees(1);
        r->GetWorld().Destroy(&r->Owner());
    });
}

}  // namespace Brem
