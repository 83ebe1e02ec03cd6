#pragma once
#include "character/common/HandlerList.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"

namespace Stridekit {

class Character;

/// What a saved component watches on a character's health: the events raised when the
/// character dies and when its last life is lost. The character's health implements it.
class ICharacterHealthEvents {
public:
    virtual ~ICharacterHealthEvents() = default;
    virtual HandlerList<DamageInfoEventArgs>& DiedHandlers() = 0;
    virtual HandlerList<DamageInfoEventArgs>& GameOverHandlers() = 0;
};

/// What a saved component needs of a character loader: the character it brings in and the
/// event it raises once that character is in the scene. The character loaders implement it.
class ICharacterLoaderEvents {
public:
    virtual ~ICharacterLoaderEvents() = default;
    /// The character this loader brings in, or none.
    virtual Character* LoadedCharacter() const = 0;
    virtual HandlerList<CharacterEventArgs>& CharacterLoadedHandlers() = 0;

    /// The first loader of the character's world (in the world's order) that brings in that
    /// character, or none.
    static ICharacterLoaderEvents* ForCharacter(const Character& character);
};

}  // namespace Stridekit
