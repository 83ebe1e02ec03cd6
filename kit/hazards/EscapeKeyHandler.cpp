/*
 * Polls the escape key every frame and picks between pausing, unpausing and leaving, from
 * pauseFirst, the current pause state and whether a scene is named.
 */
#include "kit/hazards/EscapeKeyHandler.hpp"

#include <vector>

#include "character/core/Character.hpp"
#include "character/common/TimeManager.hpp"
#include "engine/Input.hpp"
#include "engine/World.hpp"

namespace Stridekit {

void EscapeKeyHandler::Update() {
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
    if (pauseFirst) {
        if (TimeManager::Paused()) {
            if (escapeWhenPausedScene.empty()) {
                if (TimeManager* manager = TimeManager::Instance()) manager->UnPause(true);
            } else {
                Leave();
            }
        } else if (TimeManager* manager = TimeManager::Instance()) {
            manager->Pause(true);
        }
        // Ends the press here, or the one that just paused the game would go on to leave as well.
        return;
    }
    if (!escapeWhenPausedScene.empty()) Leave();
}

void EscapeKeyHandler::Leave() {
    // Once, on a key press: the scene's characters are looked up here rather than kept.
    std::vector<Character*> characters;
    GetWorld().FindObjectsOfType<Character>(characters);
    // Told before the load is requested, and given the name of the scene to come.
    for (Character* character : characters) character->AboutToExitScene(escapeWhenPausedScene);
    GetWorld().LoadScene(escapeWhenPausedScene);
}

}  // namespace Stridekit
