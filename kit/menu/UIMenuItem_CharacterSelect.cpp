/*
 * Narrows the character loader's list to one id and then, if a scene is named, notes the active
 * scene as the previous level and loads the named one.
 */
#include "kit/menu/UIMenuItem_CharacterSelect.hpp"

#include <exception>

#include "character/persistence/CharacterLoader.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/World.hpp"

namespace Stridekit::Extras {

void UIMenuItem_CharacterSelect::DoAction() {
    CharacterLoader::ShouldLoadCharacters({supportingString});
    if (sceneToLoadOnSelect.empty()) return;
    Engine::World& world = GetWorld();
    // Read before the load, while the scene being left is still active.
    ILevelManager::PreviousLevel = world.ActiveScene().name;
    try {
        world.LoadScene(sceneToLoadOnSelect);
    } catch (const std::exception& e) {
        Engine::Console::Error("Character choice could not load the scene '" + sceneToLoadOnSelect + "': " + e.what());
    }
}

}  // namespace Stridekit::Extras
