/*
 * Collects a gem in one sequence of two quarter-second steps: a rise of one unit with growth to
 * 1.5, then a squeeze of the width to zero. The bag gains its 1 only after both.
 */
#include "proto/world/Rupee.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/items/CharacterItem_Bag.hpp"

namespace Proto {

void Rupee::Describe(Engine::TypeBuilder<Rupee>& t) { t.Field("picked", &Rupee::picked); }

void Rupee::Bag(Engine::Handle<CharacterItem_Bag> bag) {
    if (picked) return;
    // Further calls during the animation are ignored, so a gem counts once and keeps its first
    // bag.
    picked = true;
    targetBag = bag;
    Engine::Transform& t = GetTransform();
    const Engine::Handle<Rupee> self(this);
    const Engine::Handle<Engine::SceneObject> object(&Owner());
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::MoveY(t, t.Position().y + 1, kStepTime).SetEase(Engine::Ease::OutExpo));
    s.Join(Engine::Tweens::Scale(t, 1.5f, kStepTime).SetEase(Engine::Ease::OutExpo));
    s.Append(Engine::Tweens::ScaleX(t, 0.0f, kStepTime));
    s.AppendCallback([self] {
        if (Rupee* me = self.Get())
            if (CharacterItem_Bag* b = me->targetBag.Get()) b->currentAmount += 1;
    });
    // Must stay behind the count, which reaches the bag through this component and would find
    // nothing once it is gone.
    s.AppendCallback([object] {
        if (Engine::SceneObject* o = object.Get()) o->GetWorld().Destroy(o);
    });
    s.SetTarget(&Owner());
}

}  // namespace Proto
