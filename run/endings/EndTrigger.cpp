/*
 * Launches an ending through the EndLauncher found on the same object at wake-up, when the hero
 * enters the area or RunTrigger is called.
 */
#include "run/endings/EndTrigger.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "run/endings/EndLauncher.hpp"
#include "run/hero/Hero.hpp"
#include "services/util/EnumUtils.hpp"

namespace Brem {

void EndTrigger::Awake() { launcher_ = GetComponent<EndLauncher>(); }

void EndTrigger::RunTrigger() {
    if (EndLauncher* launcher = launcher_.Get()) launcher->LaunchEnding();
}

void EndTrigger::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Hero* hero = collider.Owner().GetComponent<Hero>();
    if (!hero) return;
    EndLauncher* launcher = launcher_.Get();
    // Used for logging only; without a launcher it names None, and RunTrigger then does nothing.
    const std::string name = EnumUtils<EndingTypes>::ToString(launcher ? launcher->ending : EndingTypes::None);
    // Both conditions must hold: carrying the chicken does not stop an entry launch when
    // isFallEnding is false.
    if (isFallEnding && hero->HasItem(ItemTypes::Chicken)) {
        Engine::Console::Info("Ending was not triggered because of chicken item: " + name);
        return;
    }
    Engine::Console::Info("Ending triggered, running ending: " + name);
    RunTrigger();
}

void EndTrigger::OnTriggerStayAction(Engine::Collider2D&) { RunTrigger(); }

}  // namespace Brem
