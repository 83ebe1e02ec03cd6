/*
 * Makes slot 0 current before the scene service starts the game, so the start already finds its
 * slot chosen.
 */
#include "app/FirstScreenStart.hpp"

#include "services/container/Core.hpp"
#include "services/database/ISaveSlotService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace App {

void FirstScreenStart::Start() {
    Brem::Core::Get<Brem::Services::ISaveSlotService>()->SetCurrentSlot(0);
    Brem::Core::Get<Brem::Services::ISceneService>()->StartGame();
}

}  // namespace App
