#pragma once
#include <optional>
#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;

/// Brings a scene's playable character in when the scene starts: the level manager puts it at
/// the active respawn point, and after `delay` seconds of scaled time its scene object is
/// switched on and CharacterLoaded is announced. A static list of identifiers, kept across
/// scenes, lets a menu choose which of several prepared characters a scene loads.
class CharacterLoader : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterLoader>& t);

    Engine::Handle<Character> character;
    float delay = 0;
    /// Empty: this loader always loads.
    std::string characterId;

    HandlerList<CharacterEventArgs> CharacterLoaded;

    /// The identifiers chosen for loading (none until first set).
    static const std::optional<std::vector<std::string>>& CharactersToLoad() { return charactersToLoad_; }
    static void ShouldLoadCharacters(std::vector<std::string> ids);
    /// Adds the identifier once.
    static void ShouldLoadCharacter(const std::string& id);
    static void ShouldNotLoadCharacter(const std::string& id);
    /// Forgets the chosen identifiers (none again).
    static void ClearCharactersToLoad() { charactersToLoad_.reset(); }
    static CharacterLoader* GetCharacterLoader();
    static std::vector<CharacterLoader*> GetCharacterLoaders();
    static CharacterLoader* GetCharacterLoaderForCharacter(const Character* character);
    static CharacterLoader* GetCharacterLoaderForCharacters(const std::string& characterId);
    static void Register(CharacterLoader* loader);
    static void Deregister(CharacterLoader* loader);

    virtual void OnCharacterLoaded();
    virtual void OnCharacterLoaded(Character* loaded);
    virtual void LoadCharacter();
    virtual Engine::Routine DoLoad();

protected:
    void Awake() override { Register(this); }
    void Start() override;
    void OnDestroy() override { Deregister(this); }

    /// Moves the character to the respawn point through the level manager (or respawns it in
    /// place when no level manager can be had).
    static void RespawnCharacter(Character& character);
    static bool IsChosen(const std::string& id);

private:
    static inline std::optional<std::vector<std::string>> charactersToLoad_;
    static inline std::vector<Engine::Handle<CharacterLoader>> characterLoaders_;
};

/// One character a multi loader may load, by identifier.
struct IdToCharacter {
    static void Describe(Engine::TypeBuilder<IdToCharacter>& t);

    std::string id;
    Engine::Handle<Character> character;
};

/// Loads every character of its map whose identifier is chosen, in the map's order, with one
/// wait between the respawns and the activations.
class MultiCharacterLoader : public CharacterLoader {
public:
    static void Describe(Engine::TypeBuilder<MultiCharacterLoader>& t);

    std::vector<IdToCharacter> characters;

    Engine::Routine DoLoad() override;

protected:
    void Start() override;
};

}  // namespace Stridekit
