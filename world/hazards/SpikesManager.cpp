/*
 * Closes two spike walls beside a lever and ends the run. Activate_ picks the side from the hero's
 * position, starts the matching crush, queues the ending and blocks the hero's input.
 */
#include "world/hazards/SpikesManager.hpp"

#include "engine/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void SpikesManager::Describe(Engine::TypeBuilder<SpikesManager>& t) {
    t.Field("leftSpike", &SpikesManager::leftSpike)
        .Field("rightSpike", &SpikesManager::rightSpike)
        .Field("activated", &SpikesManager::activated);
}

// Drops an ending still waiting, so it cannot load after this object is gone.
void SpikesManager::OnDestroy() { ending_.Kill(); }

void SpikesManager::Activate_() {
    ActivateSpikesBody();
    Hero* hero = Hero::Instance();
    const float lever = GetTransform().Position().x;
    EndingTypes ending = EndingTypes::WrongLever;
    // A hero exactly at the lever, or no hero at all, takes the left side.
    if (hero && hero->GetTransform().Position().x > lever) {
        RightCrush();
        ending = EndingTypes::WrongLever2;
    } else {
        LeftCrush();
    }
    ending_ = Engine::Tweens::NewSequence().AppendInterval(0.5).AppendCallback(
        [ending] { GameplayDirector::LoadEnding(ending, 0); });
    if (hero) hero->SetInputState(HeroInputState::Blocked);
}

void SpikesManager::ActivateSpikesBody() { ActivateBody(leftSpike.Get()); }

void SpikesManager::ActivateBody(Engine::SceneObject* object) {
    if (!object) return;
    for (Engine::Transform* child : object->GetTransform().Children()) child->Owner().SetActive(true);
}

void SpikesManager::LeftCrush() { Crush(GetTransform().Position().x - CrushOffset); }

void SpikesManager::RightCrush() { Crush(GetTransform().Position().x + CrushOffset); }

void SpikesManager::Crush(float horizontalPosition) {
    // The flag holds back only the walls; Activate_ still queues the ending.
    if (activated) return;
    // With the lever at x = 10 and the hero on its right, the centre is 14 and the walls stop at
    // 13.5 and 14.5.
    if (Engine::SceneObject* left = leftSpike.Get())
        Engine::Tweens::MoveX(left->GetTransform(), horizontalPosition - WallHalfGap, 1).SetEase(Engine::Ease::InBack);
    if (Engine::SceneObject* right = rightSpike.Get())
        Engine::Tweens::MoveX(right->GetTransform(), horizontalPosition + WallHalfGap, 1).SetEase(Engine::Ease::InBack);
}

}  // namespace Brem
