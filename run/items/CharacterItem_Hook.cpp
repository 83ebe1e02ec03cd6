/*
 * Shoots a hook head up to a ceiling and pulls the hero after it along a rope. OnUse builds one
 * sequence: head up, cling, hero up, then release, withdrawal and a hop. LateUpdate redraws the
 * rope from the positions those tweens leave behind, as long as the rope is enabled. Cancel stops
 * the sequence and ends in the same released state, without the hop.
 */
#include "run/items/CharacterItem_Hook.hpp"

#include "character/core/Character.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void CharacterItem_Hook::OnStart() {
    lineRenderer_ = GetComponentInChildren<Engine::LineRenderer>(true);
    if (Engine::SceneObject* head = HookHead()) head->SetActive(false);
    if (Engine::LineRenderer* rope = lineRenderer_.Get()) rope->SetEnabled(false);
}

void CharacterItem_Hook::OnUse(const std::any& data) {
    // The pointer form of any_cast gives null for data of another type instead of throwing, so
    // such a use is dropped below.
    const HookPoint* point = std::any_cast<HookPoint>(&data);
    Hero* hero = OwnerHero();
    Engine::SceneObject* head = HookHead();
    if (!point || !hero || !head) return;
    const float height = point->impactPosition.y;
    head->GetTransform().SetPosition(GetTransform().Position());
    head->SetActive(true);
    if (Engine::LineRenderer* rope = lineRenderer_.Get()) rope->SetEnabled(true);

    Engine::Handle<CharacterItem_Hook> self(this);
    Engine::Handle<Hero> heroHandle(hero);
    sequence_ = Engine::Tweens::NewSequence();
    sequence_.SetTarget(this);
    // With an actionDuration of 1 the head flies for 0.3 seconds and the hero is then pulled for
    // 0.7, stopping 0.25 below the impact height.
    sequence_.Append(
        Engine::Tweens::MoveY(head->GetTransform(), height, actionDuration * 0.3).SetEase(Engine::Ease::Linear));
    sequence_.AppendCallback([self] {
        CharacterItem_Hook* h = self.Get();
        Engine::SceneObject* hd = h ? h->HookHead() : nullptr;
        if (!hd) return;
        // From here on LateUpdate pins the head to this position, whatever moves the item while
        // the hero rises.
        h->clinged = true;
        h->clingPosition = hd->GetTransform().Position();
    });
    sequence_.Append(Engine::Tweens::MoveY(hero->GetTransform(), height - 0.25f, actionDuration * 0.7));
    sequence_.AppendCallback([self, heroHandle] {
        CharacterItem_Hook* h = self.Get();
        if (!h) return;
        h->LetGo();
        h->Withdraw();
        if (Hero* hr = heroHandle.Get())
            if (Stridekit::Character* c = hr->GetCharacter()) c->SetVelocityY(HopSpeed);
    });
}

void CharacterItem_Hook::LetGo() {
    clinged = false;
    if (Engine::SceneObject* head = HookHead()) head->SetActive(false);
    if (Engine::LineRenderer* rope = lineRenderer_.Get()) rope->SetEnabled(false);
}

void CharacterItem_Hook::Cancel() {
    // Killed first, so that the remaining steps can no longer pull the hero up or give it the hop.
    sequence_.Kill();
    LetGo();
    Withdraw();
}

void CharacterItem_Hook::LateUpdate() {
    Engine::LineRenderer* rope = lineRenderer_.Get();
    Engine::SceneObject* head = HookHead();
    Hero* hero = OwnerHero();
    if (!rope || !rope->Enabled() || !head || !hero) return;
    if (clinged) head->GetTransform().SetPosition(clingPosition);
    rope->useWorldSpace = true;
    rope->points.resize(2);
    // The rope runs from the head to the hero's position in world space, so both ends are
    // rewritten each frame.
    rope->points[0] = clinged ? clingPosition : head->GetTransform().Position();
    rope->points[1] = hero->GetTransform().Position();
}

void CharacterItem_Hook::PrepareToSacrifice() {
    CharacterItem::PrepareToSacrifice();
    for (size_t i = 0; i < GetTransform().ChildCount(); ++i)
        if (Engine::Transform* child = GetTransform().GetChild(i)) child->Owner().SetActive(false);
}

Engine::LineRenderer* CharacterItem_Hook::Rope() const { return lineRenderer_.Get(); }

}  // namespace Brem
