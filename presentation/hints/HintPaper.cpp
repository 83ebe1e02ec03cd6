#include "presentation/hints/HintPaper.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

using namespace Services;

namespace {

Hero* HeroOf(Engine::Collider2D& collider) {
    Hero* hero = Hero::Instance();
    return hero && &collider.Owner() == &hero->Owner() ? hero : nullptr;
}

}  // namespace

// The id is the paper's place among its siblings, set when it wakes: nothing to store.
void HintPaper::Describe(Engine::TypeBuilder<HintPaper>&) {}

void HintPaper::Awake() { id = GetTransform().GetSiblingIndex(); }

void HintPaper::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (Hero* hero = HeroOf(other)) hero->SetInteractable(this);
}

void HintPaper::OnTriggerExit2D(Engine::Collider2D& other) {
    if (Hero* hero = HeroOf(other); hero && hero->Interactable() == this) hero->SetInteractable(nullptr);
}

void HintPaper::Interact() {
    Core::Get<IProgressionService>()->CollectHint(id);
    Events::Trigger<E_HintPicked>();
    if (Hero* hero = Hero::Instance()) hero->Pick(*this, false);
}

void HintPaper::OnItemPicked() {
    Owner().SetActive(false);
    GetTransform().DetachFromParent();
}

// A paper that is gone can be neither used again nor left behind as the hero's interactable.
void HintPaper::OnDisable() { Release(); }
void HintPaper::OnDestroy() { Release(); }

void HintPaper::Release() {
    if (Hero* hero = Hero::Instance(); hero && hero->Interactable() == this) hero->SetInteractable(nullptr);
}

}  // namespace Brem
