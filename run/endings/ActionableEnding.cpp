#include "run/endings/ActionableEnding.hpp"

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"

namespace Brem {

void ActionableEnding::Awake() { launcher_ = GetComponent<EndLauncher>(); }

void ActionableEnding::Start() {
    // Decided once per run: an ending unlocked during this run keeps its offer until the next.
    EndLauncher* launcher = launcher_.Get();
    isActionable_ = !(triggerOnce && launcher && launcher->IsUnlocked());
}

void ActionableEnding::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (!isActionable_) return;
    if (Hero* hero = collider.Owner().GetComponent<Hero>()) hero->SetInteractable(this);
}

void ActionableEnding::OnTriggerExitAction(Engine::Collider2D& collider) {
    if (!isActionable_) return;
    Hero* hero = collider.Owner().GetComponent<Hero>();
    // Leave alone an interactable that another object has taken over meanwhile.
    if (hero && hero->Interactable() == this) hero->SetInteractable(nullptr);
}

void ActionableEnding::Interact() {
    onAction.Invoke();
    if (EndLauncher* launcher = launcher_.Get()) launcher->LaunchEnding();
    if (Hero* hero = Hero::Instance()) {
        hero->SetInteractable(nullptr);
        if (dissapearHero) hero->SetVisible(false);
    }
}

}  // namespace Brem
