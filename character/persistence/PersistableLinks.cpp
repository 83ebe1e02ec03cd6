/*
 * Finds the loader for a character by scanning the loaders in its world and comparing the address
 * of the character each one brings in.
 */
#include "character/persistence/PersistableLinks.hpp"

#include <vector>

#include "character/core/Character.hpp"
#include "engine/World.hpp"

namespace Stridekit {

ICharacterLoaderEvents* ICharacterLoaderEvents::ForCharacter(const Character& character) {
    std::vector<ICharacterLoaderEvents*> loaders;
    character.GetWorld().FindObjectsOfType(loaders);
    for (ICharacterLoaderEvents* loader : loaders)
        if (loader->LoadedCharacter() == &character) return loader;
    return nullptr;
}

}  // namespace Stridekit
