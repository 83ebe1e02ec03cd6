/*
 * Lets the hero's bomb be placed at a boulder and blows the boulder apart. The trigger callbacks
 * set and clear the hero's currentBomb; Explode scatters the sibling pieces with tweens, reports
 * the boulder to BoulderManager and switches it off when they are done.
 */
#include "world/hazards/Boulder.hpp"

#include "world/hazards/BoulderManager.hpp"

#include <random>

#include "engine/Repeatable.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

namespace {

float Draw(float from, float to) {
    // One generator serves all boulders, seeded on the first draw, so the order of draws decides
    // each result.
    static std::mt19937 engine{Engine::Repeatable::Seed()};
    return std::uniform_real_distribution<float>(from, to)(engine);
}

void DeactivateLater(Engine::SceneObject& object, float delay) {
    // The handle lets the callback find out that the object has gone during the delay.
    Engine::Handle<Engine::SceneObject> handle(&object);
    Engine::Tweens::NewSequence().AppendInterval(delay).AppendCallback([handle] {
        if (Engine::SceneObject* o = handle.Get()) o->SetActive(false);
    });
}

}  // namespace

void Boulder::DisableCollider(Engine::Collider2D* collider) {
    if (collider) collider->SetEnabled(false);
}

void Boulder::OnTriggerEnter2D(Engine::Collider2D&) {
    if (Hero* hero = Hero::Instance()) hero->currentBomb = Engine::Handle<Engine::SceneObject>(&Owner());
}

void Boulder::OnTriggerExit2D(Engine::Collider2D&) {
    if (Hero* hero = Hero::Instance()) hero->currentBomb = {};
}

void Boulder::Explode() {
    Engine::Transform* rock = GetTransform().Parent();
    if (!rock) return;
    Engine::SceneObject& boulder = rock->Owner();
    DisableCollider(boulder.GetComponent<Engine::Collider2D>());
    // A copy of the list: the pieces are looked at while their own tweens start.
    const std::vector<Engine::Transform*> pieces = rock->Children();
    for (Engine::Transform* piece : pieces) {
        // This trigger's own object is also a child of the rock, so its collider goes off too.
        DisableCollider(piece->Owner().GetComponent<Engine::Collider2D>());
        const float d = Draw(0.5f, 1);
        Engine::Tweens::MoveX(*piece, Draw(-2, 2), d).SetRelative().SetEase(Engine::Ease::Linear);
        Engine::Handle<Engine::SceneObject> pieceObject(&piece->Owner());
        // Two yoyo loops of d / 2 fill the same time as the sideways move: with d = 0.8, 0.4 s up
        // and 0.4 s back.
        Engine::Tweens::MoveY(*piece, Draw(0, 4), d / 2)
            .SetRelative()
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete([pieceObject] {
                if (Engine::SceneObject* o = pieceObject.Get()) DeactivateLater(*o, 0.01f);
            });
        Engine::Tweens::Scale(*piece, 0.0f, d).SetEase(Engine::Ease::InBack);
        Engine::Tweens::Rotate(*piece, Draw(0, 1) * 2 * 3.1415927f, d, Engine::RotateMode::Shortest);
    }
    if (endingOnExplode != EndingTypes::None) GameplayDirector::LoadEnding(endingOnExplode, 0.5f);
    // The sibling index is the id that RemoveBoulders later uses as a child index, so the order of
    // the boulders must not change.
    BoulderManager::AddRemovedBoulder(rock->GetSiblingIndex());
    // A hero standing in the trigger can no longer place a bomb on the scattered boulder.
    if (Hero* hero = Hero::Instance(); hero && hero->currentBomb.Get() == &Owner()) hero->currentBomb = {};
    // Pieces fly for at most 1 s, so the parent outlasts them all.
    DeactivateLater(boulder, 1.01f);
}

}  // namespace Brem
