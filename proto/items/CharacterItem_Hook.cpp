/*
 * Plays the hook as one tween sequence: the head rises to the surface, then the hero is pulled up,
 * then the item withdraws itself. The clinged flag marks the second stage, during which LateUpdate
 * holds the head at clingPosition. LateUpdate also writes the line's two end points, so they
 * follow the positions reached in the frame's updates.
 */
#include "proto/items/CharacterItem_Hook.hpp"

#include "engine/SceneObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "proto/hero/Hero.hpp"
#include "proto/world/Markers.hpp"

namespace Proto {

void CharacterItem_Hook::Describe(Engine::TypeBuilder<CharacterItem_Hook>& t) {
    t.Field("clinged", &CharacterItem_Hook::clinged).Field("clingPosition", &CharacterItem_Hook::clingPosition);
}

void CharacterItem_Hook::Start() {
    lineRenderer = GetComponentInChildren<Engine::LineRenderer>(true);
    // Done in Start, since activeSprite is filled by the base class's Awake.
    if (Engine::SpriteRenderer* head = activeSprite.Get()) hookHead = &head->Owner();
}

void CharacterItem_Hook::OnUse(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    const auto* chosen = std::any_cast<Engine::Handle<HookSurface>>(&data);
    HookSurface* surface = chosen ? chosen->Get() : nullptr;
    Engine::SceneObject* head = hookHead.Get();
    Hero* hero = owner.Get();
    if (!surface || !head || !hero) return;
    // The line shows while the hook is out.
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(true);
    const float height = surface->GetTransform().Position().y;
    head->GetTransform().SetPosition(GetTransform().Position());
    const Engine::Handle<CharacterItem_Hook> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The head takes 30% of the duration and the hero the other 70%. For a surface at y = 10 the
    // head stops at 9.5 and the hero at 9.25.
    s.Append(Engine::Tweens::MoveY(head->GetTransform(), height - kHeadBelowSurface, actionDuration * 0.3)
                 .SetEase(Engine::Ease::Linear));
    s.AppendCallback([self] {
        CharacterItem_Hook* me = self.Get();
        if (!me || !me->hookHead) return;
        me->clinged = true;
        me->clingPosition = me->hookHead->GetTransform().Position();
    });
    s.Append(Engine::Tweens::MoveY(hero->GetTransform(), height - kHeroBelowSurface, actionDuration * 0.7));
    s.AppendCallback([self] {
        if (CharacterItem_Hook* me = self.Get()) me->clinged = false;
    });
    s.AppendCallback([self] {
        if (CharacterItem_Hook* me = self.Get()) me->Withdraw();
    });
    s.SetTarget(&Owner());
}

void CharacterItem_Hook::OnWithdraw() {
    if (Engine::LineRenderer* line = lineRenderer.Get()) line->SetEnabled(false);
}

void CharacterItem_Hook::LateUpdate() {
    Engine::LineRenderer* line = lineRenderer.Get();
    Engine::SceneObject* head = hookHead.Get();
    // The head sits below the item in the hierarchy, so the rising hero would drag it along
    // without this.
    if (clinged && head) head->GetTransform().SetPosition(clingPosition);
    if (!line) return;
    line->points.resize(2);
    line->points[0] = clinged || !head ? clingPosition : head->GetTransform().Position();
    if (Hero* hero = owner.Get()) line->points[1] = hero->GetTransform().Position();
}

}  // namespace Proto
