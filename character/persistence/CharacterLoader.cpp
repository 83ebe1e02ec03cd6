/*
 * Brings characters into a scene in two steps: respawn first, then, after the delay, activation
 * and the loaded event. Start decides whether to load, LoadCharacter starts the routine, and
 * DoLoad carries out the steps. The chosen identifiers and the register of loaders are static, so
 * all loaders share them. The multi loader replaces Start and DoLoad but reuses the respawn, the
 * choice test and the event.
 */
#include "character/persistence/CharacterLoader.hpp"

#include <algorithm>

#include "character/core/Character.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void CharacterLoader::ShouldLoadCharacters(std::vector<std::string> ids) { charactersToLoad_ = std::move(ids); }

void CharacterLoader::ShouldLoadCharacter(const std::string& id) {
    if (!charactersToLoad_) charactersToLoad_.emplace();
    if (std::find(charactersToLoad_->begin(), charactersToLoad_->end(), id) == charactersToLoad_->end())
        charactersToLoad_->push_back(id);
}

// Leaves an unset list unset. Removing the last identifier leaves an empty list, which chooses
// nothing, just as an unset one does.
void CharacterLoader::ShouldNotLoadCharacter(const std::string& id) {
    if (charactersToLoad_) std::erase(*charactersToLoad_, id);
}

bool CharacterLoader::IsChosen(const std::string& id) {
    return charactersToLoad_ &&
           std::find(charactersToLoad_->begin(), charactersToLoad_->end(), id) != charactersToLoad_->end();
}

// Returns the loader registered earliest among those still alive; handles to destroyed loaders
// give null and are passed over.
CharacterLoader* CharacterLoader::GetCharacterLoader() {
    for (const auto& h : characterLoaders_)
        if (CharacterLoader* l = h.Get()) return l;
    return nullptr;
}

std::vector<CharacterLoader*> CharacterLoader::GetCharacterLoaders() {
    std::vector<CharacterLoader*> result;
    for (const auto& h : characterLoaders_)
        if (CharacterLoader* l = h.Get()) result.push_back(l);
    return result;
}

CharacterLoader* CharacterLoader::GetCharacterLoaderForCharacter(const Character* c) {
    for (const auto& h : characterLoaders_)
        if (CharacterLoader* l = h.Get(); l && l->character.Get() == c) return l;
    return nullptr;
}

// Compares each loader's own characterId, so identifiers inside a multi loader's map are not found
// here.
CharacterLoader* CharacterLoader::GetCharacterLoaderForCharacters(const std::string& id) {
    for (const auto& h : characterLoaders_)
        if (CharacterLoader* l = h.Get(); l && l->characterId == id) return l;
    return nullptr;
}

void CharacterLoader::Register(CharacterLoader* loader) { characterLoaders_.emplace_back(loader); }

void CharacterLoader::Deregister(CharacterLoader* loader) {
    const Engine::Handle<CharacterLoader> target(loader);
    // Loaders that are gone without deregistering are dropped on the way.
    std::erase_if(characterLoaders_, [&](const Engine::Handle<CharacterLoader>& h) { return h == target || !h.Get(); });
}

void CharacterLoader::OnCharacterLoaded() { OnCharacterLoaded(character.Get()); }

void CharacterLoader::OnCharacterLoaded(Character* loaded) {
    if (!CharacterLoaded.HasHandlers()) return;
    const CharacterEventArgs args(loaded);
    CharacterLoaded.Raise(*this, args);
}

void CharacterLoader::Start() {
    // A loader with an identifier must be chosen before Start runs; with no list set it does not
    // load.
    if (!characterId.empty() && !IsChosen(characterId)) return;
    LoadCharacter();
}

// DoLoad is virtual, so a multi loader that calls this runs its own routine.
void CharacterLoader::LoadCharacter() { StartRoutine(DoLoad()); }

void CharacterLoader::RespawnCharacter(Character& c) {
    if (ILevelManager* manager = ILevelManager::Instance()) manager->Respawn(c);
    else c.Respawn();
}

Engine::Routine CharacterLoader::DoLoad() {
    if (Character* c = character.Get()) RespawnCharacter(*c);
    co_await Engine::WaitSeconds{delay};
    // The handle is looked up again because the character may have been destroyed during the wait.
    if (Character* c = character.Get()) c->Owner().SetActive(true);
    OnCharacterLoaded();
}

void MultiCharacterLoader::Start() {
    if (!CharactersToLoad() || CharactersToLoad()->empty()) {
        Engine::Console::Warning(
            "To use MultiCharacterLoader you must set the characters to load via ShouldLoadCharacter/ShouldLoadCharacters");
        return;
    }
    // These settings only cause a warning; loading goes on with the map.
    if (character.Get() || !characterId.empty())
        Engine::Console::Warning(
            "MultiCharacterLoader ignores the Character/CharacterId setting, instead use the 'characters' map.");
    LoadCharacter();
}

Engine::Routine MultiCharacterLoader::DoLoad() {
    // The choice is made once, before the wait, so later changes to the chosen list don't alter
    // who is activated. Handles rather than pointers are kept because a character may go away
    // meanwhile.
    std::vector<Engine::Handle<Character>> chosen;
    for (const IdToCharacter& entry : characters)
        if (IsChosen(entry.id) && entry.character.Get()) chosen.push_back(entry.character);
    if (chosen.empty()) {
        Engine::Console::Warning("No characters were loaded. Check character ids!");
        co_return;
    }
    // All respawns come before the one shared wait: with a delay of 0.5, three characters need 0.5
    // seconds in total, not 1.5.
    for (const auto& h : chosen)
        if (Character* c = h.Get()) RespawnCharacter(*c);
    co_await Engine::WaitSeconds{delay};
    for (const auto& h : chosen) {
        if (Character* c = h.Get()) {
            c->Owner().SetActive(true);
            OnCharacterLoaded(c);
        }
    }
}

void IdToCharacter::Describe(Engine::TypeBuilder<IdToCharacter>& t) {
    t.Field("id", &IdToCharacter::id).Field("character", &IdToCharacter::character);
}

void CharacterLoader::Describe(Engine::TypeBuilder<CharacterLoader>& t) {
    t.Field("character", &CharacterLoader::character)
        .Field("delay", &CharacterLoader::delay)
        .Field("characterId", &CharacterLoader::characterId);
}

void MultiCharacterLoader::Describe(Engine::TypeBuilder<MultiCharacterLoader>& t) {
    t.Field("characters", &MultiCharacterLoader::characters);
}

}  // namespace Stridekit
