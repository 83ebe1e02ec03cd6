/*
 * Animates the blade and digs when the animation is over. OnUse builds a sequence that moves the
 * blade, puts it back at its rest position, then calls Dig; without a blade sprite an equal wait
 * takes the place of the move. Dig looks up colliders in a small circle below the item and
 * messages their owners.
 */
#include "proto/items/CharacterItem_Shovel.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"

namespace Proto {

void CharacterItem_Shovel::Describe(Engine::TypeBuilder<CharacterItem_Shovel>& t) {
    t.Field("digging", &CharacterItem_Shovel::digging);
}

void CharacterItem_Shovel::OnUse(const std::any&) {
    // This flag is separate from inUse, which the base class's timer clears on its own, possibly
    // before the sequence has ended.
    if (digging) return;
    digging = true;
    const Engine::Handle<CharacterItem_Shovel> self(this);
    Engine::SpriteRenderer* blade = activeSprite.Get();
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (blade) {
        Engine::Transform& t = blade->GetTransform();
        const Engine::Vec3 rest = t.LocalPosition();
        s.Append(Engine::Tweens::LocalMoveY(t, kBladeHeight, actionDuration).SetEase(Engine::Ease::InOutSine));
        const Engine::Handle<Engine::SpriteRenderer> bladeHandle(blade);
        s.AppendCallback([bladeHandle, rest] {
            if (Engine::SpriteRenderer* b = bladeHandle.Get()) b->GetTransform().SetLocalPosition(rest);
        });
    } else {
        s.AppendInterval(actionDuration);
    }
    s.AppendCallback([self] {
        if (CharacterItem_Shovel* me = self.Get()) {
            me->Dig();
            me->digging = false;
        }
    });
    s.SetTarget(&Owner());
}

void CharacterItem_Shovel::Dig() {
    // An item at y = 3 digs around y = 2.
    const Engine::Vec2 point = GetTransform().Position2D() - Engine::Vec2{0, kDigDepth};
    std::vector<Engine::Collider2D*> hits;
    Engine::Physics2D::OverlapCircleAll(point, kDigRadius, Engine::AllLayers, hits);
    // A "Dig" message may destroy objects, so handles let the loop skip those already gone.
    std::vector<Engine::Handle<Engine::SceneObject>> dug;
    for (Engine::Collider2D* hit : hits) dug.emplace_back(&hit->Owner());
    for (const auto& object : dug)
        if (Engine::SceneObject* o = object.Get()) o->SendMessage("Dig");
}

}  // namespace Proto
