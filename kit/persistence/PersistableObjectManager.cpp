/*
 * Keeps a table of object states by guid in memory and exchanges it as one XML text with the
 * preferences store. Init takes effect once, whether reached from Awake, from Instance or from
 * GetSaveData: it loads the stored table, then hooks the character's events, either at once or
 * when the CharacterLoader brings a character in. From then on, leaving the scene or dying saves
 * the table, and a game over empties the stored text.
 */
#include "kit/persistence/PersistableObjectManager.hpp"

#include <exception>

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "engine/Console.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Stridekit {

namespace {

// A manager already asked to be destroyed counts as absent, so Instance makes a new one instead of
// handing out one that is about to go.
PersistableObjectManager* Live(const Engine::Handle<PersistableObjectManager>& h) {
    PersistableObjectManager* m = h.Get();
    return m && !m->IsDestroyRequested() ? m : nullptr;
}

}  // namespace

PersistableObjectManager* PersistableObjectManager::Instance() {
    if (PersistableObjectManager* m = Live(instance_)) return m;
    return CreateNewPersistableObjectManager();
}

PersistableObjectManager* PersistableObjectManager::CreateNewPersistableObjectManager() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject("PersistableObjectManager");
    auto* manager = object->AddComponent<PersistableObjectManager>();
    instance_ = manager;
    // The initialised_ flag makes this harmless if Awake has already run Init on the new
    // component.
    manager->Init();
    return manager;
}

void PersistableObjectManager::Awake() {
    // The error does not stop the newcomer: it still takes over as the instance, and the earlier
    // manager is left in place.
    if (PersistableObjectManager* other = Live(instance_); other && other != this)
        Engine::Console::Error("More than one PersistableObjectManager found in the scene.");
    instance_ = this;
    Init();
}

void PersistableObjectManager::OnDestroy() { Unsubscribe(); }

Character* PersistableObjectManager::GetCharacter() const { return character.Get(); }

void PersistableObjectManager::Init() {
    if (initialised_) return;
    objectData.clear();
    Load();
    InitEvents();
    initialised_ = true;
}

void PersistableObjectManager::InitEvents() {
    // A character already in the scene is hooked directly, and the loader is then not subscribed
    // to at all.
    if (Character* found = GetWorld().FindObjectOfType<Character>()) {
        character = found;
        RegisterCharacterEvents();
        return;
    }
    CharacterLoader* loader = CharacterLoader::GetCharacterLoader();
    if (!loader) {
        Engine::Console::Warning("PersistableObjectManager couldn't find a Character or CharacterLoader.");
        return;
    }
    characterLoader = loader;
    // The handler captures a handle, not the raw pointer, so a call that comes after this manager
    // is gone finds null and does nothing.
    const Engine::Handle<PersistableObjectManager> self(this);
    loadedId_ = loader->CharacterLoaded.Add([self](Engine::Component& sender, const CharacterEventArgs& args) {
        if (PersistableObjectManager* m = self.Get()) m->HandleCharacterLoaded(sender, args);
    });
}

void PersistableObjectManager::RegisterCharacterEvents() {
    Character* c = character.Get();
    if (!c) {
        Engine::Console::Warning("Tried to register character events with a null character");
        return;
    }
    // A second registration (a loader bringing the character in again) replaces the first.
    if (exitId_ != 0 || diedId_ != 0 || gameOverId_ != 0) {
        // Removal goes through hookedCharacter_ because HandleCharacterLoaded has already put the
        // new character in the character field. characterHealth still refers to the old one here,
        // as it is only looked up again further down.
        if (Character* old = hookedCharacter_.Get(); old && exitId_ != 0) old->WillExitScene.Remove(exitId_);
        if (CharacterHealth* h = characterHealth.Get()) {
            if (diedId_ != 0) h->Died.Remove(diedId_);
            if (gameOverId_ != 0) h->GameOver.Remove(gameOverId_);
        }
        exitId_ = diedId_ = gameOverId_ = 0;
    }
    const Engine::Handle<PersistableObjectManager> self(this);
    hookedCharacter_ = c;
    exitId_ = c->WillExitScene.Add([self](Engine::Component& sender, const SceneEventArgs& args) {
        if (PersistableObjectManager* m = self.Get()) m->HandleExitScene(sender, args);
    });
    characterHealth = c->Owner().GetComponentInChildren<CharacterHealth>(true);
    if (CharacterHealth* health = characterHealth.Get()) {
        gameOverId_ = health->GameOver.Add([self](Engine::Component& sender, const DamageInfoEventArgs& args) {
            if (PersistableObjectManager* m = self.Get()) m->HandleGameOver(sender, args);
        });
        diedId_ = health->Died.Add([self](Engine::Component& sender, const DamageInfoEventArgs& args) {
            if (PersistableObjectManager* m = self.Get()) m->HandleDied(sender, args);
        });
    }
}

// An id of 0 stands for no subscription. Each id is set back to 0 after its removal, so a second
// call removes nothing twice.
void PersistableObjectManager::Unsubscribe() {
    if (CharacterLoader* loader = characterLoader.Get(); loader && loadedId_ != 0)
        loader->CharacterLoaded.Remove(loadedId_);
    loadedId_ = 0;
    if (Character* c = hookedCharacter_.Get(); c && exitId_ != 0) c->WillExitScene.Remove(exitId_);
    exitId_ = 0;
    if (CharacterHealth* h = characterHealth.Get()) {
        if (diedId_ != 0) h->Died.Remove(diedId_);
        if (gameOverId_ != 0) h->GameOver.Remove(gameOverId_);
    }
    diedId_ = gameOverId_ = 0;
}

void PersistableObjectManager::SetState(const std::string& guid, bool state, const std::string& extraInfo) {
    auto it = objectData.find(guid);
    if (it != objectData.end()) {
        it->second.state = state;
        it->second.extraStateInfo = extraInfo;
    } else {
        objectData.emplace(guid, PersistableObjectData(guid, state, extraInfo));
    }
    // Every change then serializes and stores the whole table, not just the one record.
    if (saveOnChange) Save();
}

const PersistableObjectData& PersistableObjectManager::GetState(const std::string& guid, bool defaultStateIsDisabled) {
    auto it = objectData.find(guid);
    if (it == objectData.end())
        it = objectData.emplace(guid, PersistableObjectData(guid, !defaultStateIsDisabled, "")).first;
    // The reference points into the map: adding other records leaves it valid, but a later
    // SetState for the same guid changes what it shows.
    return it->second;
}

std::vector<PersistableObjectData> PersistableObjectManager::GetSaveData() {
    // Loads the stored records first, so that a Save on a manager that has not been set up yet
    // does not replace them with an empty table.
    if (!initialised_) Init();
    std::vector<PersistableObjectData> records;
    records.reserve(objectData.size());
    for (const auto& [guid, record] : objectData) records.push_back(record);
    return records;
}

void PersistableObjectManager::Save() {
    try {
        // Serialize finishes before SetString is called, so if it throws, the previously stored
        // text stays.
        Engine::Preferences::SetString(UniqueDataIdentifier, XmlSerializer::Serialize(GetSaveData()));
    } catch (const std::exception& e) {
        Engine::Console::Error(std::string("PersistableObjectManager could not store its data: ") + e.what());
    }
}

void PersistableObjectManager::Reset() { Engine::Preferences::SetString(UniqueDataIdentifier, ""); }

void PersistableObjectManager::Load() {
    const std::string text = Engine::Preferences::GetString(UniqueDataIdentifier, "");
    // Covers both a table that was never stored and one cleared by Reset.
    if (text.empty()) return;
    std::vector<PersistableObjectData> records;
    try {
        // The cast throws std::bad_any_cast on a wrong type, which the handler below also catches.
        // The result goes into a local list, so a failure leaves objectData as it was.
        records = std::any_cast<std::vector<PersistableObjectData>>(
            XmlSerializer::Deserialize(typeid(std::vector<PersistableObjectData>), text));
    } catch (const std::exception& e) {
        // A damaged or foreign text counts as no table; it is overwritten by the next save.
        Engine::Console::Warning(std::string("PersistableObjectManager could not read its stored data, starting "
                                             "without it: ") +
                                 e.what());
        return;
    }
    for (PersistableObjectData& record : records) {
        // The key is a copy because the record must keep its own guid, which GetSaveData writes
        // out again. If a guid occurs twice in the text, the later record wins.
        std::string key = record.guid;
        objectData.insert_or_assign(std::move(key), std::move(record));
    }
}

void PersistableObjectManager::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    // Set first, because RegisterCharacterEvents takes the character to hook from this field.
    character = args.GetCharacter();
    RegisterCharacterEvents();
}

void PersistableObjectManager::HandleGameOver(Engine::Component&, const DamageInfoEventArgs&) { Reset(); }

void PersistableObjectManager::HandleExitScene(Engine::Component&, const SceneEventArgs&) { Save(); }

void PersistableObjectManager::HandleDied(Engine::Component&, const DamageInfoEventArgs&) { Save(); }

}  // namespace Stridekit
