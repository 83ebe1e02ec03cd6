/*
 * Carries out one configured death action by a switch on its type. The text in supportingData
 * changes its role with the type: a scene name, a message or a score type. An action whose target
 * is missing does nothing but still returns true, so the result says who handles the action, not
 * whether it had an effect.
 */
#include "character/health/DeathActions.hpp"

#include <vector>

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Stridekit {

bool RunDeathAction(const DeathAction& action, Engine::World& world, Character* character) {
    switch (action.actionType) {
        case DeathActionType::RESPAWN: return false;
        case DeathActionType::RELOAD_SCENE: world.LoadScene(world.ActiveScene().name); break;
        case DeathActionType::LOAD_ANOTHER_SCENE:
            // The name is stored before the load is requested, while the active scene is still the
            // one being left.
            ILevelManager::PreviousLevel = world.ActiveScene().name;
            world.LoadScene(action.supportingData);
            break;
        case DeathActionType::SEND_MESSAGE:
            if (Engine::SceneObject* receiver = action.supportingSceneObject.Get())
                receiver->SendMessage(action.supportingData);
            break;
        case DeathActionType::CLEAR_RESPAWN_POINTS:
            if (ILevelManager* manager = ILevelManager::Instance()) manager->ClearRespawns();
            break;
        case DeathActionType::DESTROY_CHARACTER:
            if (character) world.Destroy(&character->Owner());
            break;
        case DeathActionType::RESET_DATA:
            if (Engine::SceneObject* holder = action.supportingSceneObject.Get()) {
                std::vector<Persistable*> saved;
                // One object can hold several persistables, and each of them is reset.
                holder->GetComponents(saved);
                for (Persistable* p : saved) p->ResetSaveData();
            }
            break;
        case DeathActionType::RESET_SCORE:
            if (IScoreManager* score = IScoreManager::GetInstanceForType(action.supportingData)) score->ResetScore();
            break;
    }
    return true;
}

}  // namespace Stridekit
