#include "world/breakers/PotBraker.hpp"

#include "engine/SceneObject.hpp"
#include "run/gameplay/GameplayDirector.hpp"

namespace Brem {

void PotManager::Start() { childCount = static_cast<int>(GetTransform().Children().size()); }

void PotManager::RegisterBreak() {
    --childCount;
    // Every decrement that leaves none whole asks; the run takes the first request only.
    if (childCount <= 0) GameplayDirector::LoadEnding(EndingTypes::DestroyAllPots, 0.5f);
}

void PotBraker::Awake() {
    Braker::Awake();
    if (Engine::Transform* parent = GetTransform().Parent()) manager_ = parent->Owner().GetComponent<PotManager>();
}

void PotBraker::OnDamageApplied() {
    if (PotManager* manager = manager_.Get()) manager->RegisterBreak();
}

}  // namespace Brem
