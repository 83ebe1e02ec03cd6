/*
 * Keeps respawn points and level locks in one saved record, and moves characters and scenes
 * according to it. A static handle names the current manager: Awake claims it, and Instance makes
 * a manager when no live one is held. Awake can load the record; Init then starts the persistence
 * base, at once or when a character turns up, and announces the scene. Methods that change points
 * or locks edit the record's fields and store them, mostly under saveOnChange. The event raisers
 * build their arguments only when someone listens.
 */
#include "kit/level/LevelManager.hpp"

#include <algorithm>
#include <exception>
#include <vector>

#include "character/core/Character.hpp"
#include "character/health/CharacterHealth.hpp"
#include "character/persistence/CharacterLoader.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "kit/level/RespawnPoint.hpp"

namespace Stridekit {

namespace {

// Counts a manager whose destruction has been requested as gone, so Instance replaces it instead
// of handing it out.
LevelManager* Live(const Engine::Handle<LevelManager>& h) {
    LevelManager* m = h.Get();
    return m && !m->IsDestroyRequested() ? m : nullptr;
}

}  // namespace

LevelManager* LevelManager::Instance() {
    if (LevelManager* m = Live(instance_)) return m;
    return CreateNewLevelManager();
}

LevelManager* LevelManager::CreateNewLevelManager() {
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    Engine::SceneObject* object = world->CreateObject("LevelManager");
    auto* manager = object->AddComponent<LevelManager>();
    SetUpNewLevelManager(*manager);
    return manager;
}

// The order matters: Init picks its path from resetOnGameOver, and the record has to be loaded
// before Init raises SceneLoaded.
void LevelManager::SetUpNewLevelManager(LevelManager& manager) {
    instance_ = &manager;
    manager.loadOnAwake = true;
    if (manager.GetWorld().FindObjectOfType<CharacterHealth>()) manager.resetOnGameOver = true;
    manager.saveOnChange = true;
    Load(manager);
    manager.Init();
}

void LevelManager::Awake() {
    // A second live manager is only reported; the one that wakes last still takes over the handle.
    if (LevelManager* other = Live(instance_); other && other != this)
        Engine::Console::Error("More than one LevelManager found in the scene.");
    instance_ = this;
    if (loadOnAwake) Load(*this);
    // Has to follow the load, which would otherwise bring the stored points back. Level locks are
    // kept, and the save does not depend on saveOnChange.
    if (clearRespawnPointsOnAwake) {
        activeRespawnPoint.reset();
        enabledRespawnPoints = {};
        Save(*this);
    }
}

void LevelManager::OnDestroy() {
    Persistable::OnDestroy();
    DoDestroy();
}

void LevelManager::DoDestroy() { UnsubscribeLoader(); }

Character* LevelManager::GetCharacter() { return character.Get(); }

// Resetting the id to 0 makes a repeated call do nothing.
void LevelManager::UnsubscribeLoader() {
    if (CharacterLoader* loader = characterLoader.Get(); loader && loadedId_ != 0)
        loader->CharacterLoaded.Remove(loadedId_);
    loadedId_ = 0;
}

void LevelManager::Init() {
    if (loadOnStart || resetOnSceneExit || loadOnCharacterLoad || saveOnDeath || saveOnGameOver || resetOnDeath)
        Engine::Console::Warning("Level Manager only supports load on awake, reset on game over, and save on change.");
    // Resetting on game over needs a character, so the base's Init waits for one: taken from the
    // scene if present, otherwise from the loader's event. OnSceneLoaded below does not wait for
    // it.
    if (resetOnGameOver) {
        if (Character* found = GetWorld().FindObjectOfType<Character>()) {
            character = found;
            Persistable::Init();
        } else if (CharacterLoader* loader = CharacterLoader::GetCharacterLoader()) {
            // Init can run more than once, so an earlier subscription is dropped first. This must
            // come before characterLoader is replaced, because the removal goes through the old
            // handle.
            UnsubscribeLoader();
            characterLoader = loader;
            const Engine::Handle<LevelManager> self(this);
            loadedId_ = loader->CharacterLoaded.Add([self](Engine::Component& sender, const CharacterEventArgs& args) {
                if (LevelManager* m = self.Get()) m->HandleCharacterLoaded(sender, args);
            });
        } else {
            Engine::Console::Warning("Level Manager screen has saveOnGameOver but it cannot find a Character.");
        }
    } else {
        Persistable::Init();
    }
    OnSceneLoaded();
}

void LevelManager::HandleCharacterLoaded(Engine::Component&, const CharacterEventArgs& args) {
    // The first character is kept while it exists; later loads neither replace it nor start the
    // base again.
    if (character.Get()) return;
    character = args.GetCharacter();
    Persistable::Init();
}

std::any LevelManager::SaveData() { return LevelManagerData(activeRespawnPoint, enabledRespawnPoints, levelLockData); }

void LevelManager::ApplySaveData(const std::any& data) {
    // The pointer form of any_cast gives null for another type, so a foreign record leaves the
    // fields as they are instead of throwing.
    if (const auto* record = std::any_cast<LevelManagerData>(&data)) {
        activeRespawnPoint = record->activeRespawnPoint;
        enabledRespawnPoints = record->enabledRespawnPoints;
        levelLockData = record->levelLockData;
    }
}

void LevelManager::ResetSaveData() {
    levelLockData = {};
    activeRespawnPoint.reset();
    enabledRespawnPoints = {};
    Save(*this);
}

void LevelManager::EnableRespawnPoint(const std::string& respawnPoint) {
    if (std::find(enabledRespawnPoints.begin(), enabledRespawnPoints.end(), respawnPoint) != enabledRespawnPoints.end())
        return;
    enabledRespawnPoints.push_back(respawnPoint);
    if (saveOnChange) Save(*this);
}

// Enabling first keeps the active point in the enabled list. With saveOnChange a new point is
// therefore saved twice, the first time with the previous active point.
void LevelManager::ActivateRespawnPoint(const std::string& respawnPoint) {
    EnableRespawnPoint(respawnPoint);
    activeRespawnPoint = respawnPoint;
    if (saveOnChange) Save(*this);
}

// Unlike ResetSaveData, this leaves the level locks alone and stores only under saveOnChange.
void LevelManager::ClearRespawns() {
    activeRespawnPoint.reset();
    enabledRespawnPoints = {};
    if (saveOnChange) Save(*this);
}

void LevelManager::Respawn(Character& c) { Respawn(c, activeRespawnPoint); }

void LevelManager::Respawn(Character& c, const std::optional<std::string>& respawnPoint) {
    const std::vector<Engine::Handle<RespawnPoint>>& points = RespawnPoint::EnabledPoints();
    RespawnPoint* match = nullptr;
    if (respawnPoint) {
        // Searches the RespawnPoint components listed by EnabledPoints, not the names in
        // enabledRespawnPoints, so a saved name without a component here finds no match.
        for (const auto& h : points)
            if (RespawnPoint* p = h.Get(); p && p->identifier == *respawnPoint) {
                match = p;
                break;
            }
    }
    if (match) {
        // Kept before activating: the point's own identifier is reported.
        const Engine::Handle<RespawnPoint> point(match);
        const std::string wanted = *respawnPoint;  // may be activeRespawnPoint itself
        ActivateRespawnPoint(wanted);
        if (RespawnPoint* p = point.Get()) {
            c.GetTransform().SetPosition(p->GetTransform().Position());
            // Copied before the character respawns, so the event below does not depend on the
            // point still existing.
            const std::string id = p->identifier;
            c.Respawn();
            OnRespawned(id);
        }
        return;
    }
    // Reached when no name was given or none matched. The first default point in the list wins.
    for (const auto& h : points) {
        if (RespawnPoint* p = h.Get(); p && p->isDefaultStartingPoint) {
            c.GetTransform().SetPosition(p->GetTransform().Position());
            const std::string id = p->identifier;
            c.Respawn();
            OnRespawned(id);
            return;
        }
    }
    Engine::Console::Warning("Could not find " + respawnPoint.value_or("") + " or default respawn point.");
}

void LevelManager::UnlockLevel(const std::string& levelKey) {
    // Only an entry with isUnlocked set counts as a duplicate; a locked entry for the same key
    // stays, and an unlocked one is added beside it.
    for (const LevelLockData& lock : levelLockData)
        if (lock.levelKey == levelKey && lock.isUnlocked) return;
    levelLockData.emplace_back(levelKey, true);
    if (saveOnChange) Save(*this);
}

void LevelManager::LockLevel(const std::string& levelKey) {
    // The index moves on only when nothing was erased, because erasing shifts the next entry into
    // the same place. If entries 0 and 1 both match, both go while i stays 0.
    for (size_t i = 0; i < levelLockData.size();) {
        if (levelLockData[i].levelKey == levelKey && levelLockData[i].isUnlocked) {
            levelLockData.erase(levelLockData.begin() + static_cast<std::ptrdiff_t>(i));
            if (saveOnChange) Save(*this);
        } else {
            ++i;
        }
    }
}

// A key without an entry counts as locked.
bool LevelManager::IsUnlocked(const std::string& levelKey) {
    return std::any_of(levelLockData.begin(), levelLockData.end(),
                       [&](const LevelLockData& lock) { return lock.levelKey == levelKey && lock.isUnlocked; });
}

// Listeners hear of the completion before the unlock, and the unlock comes before the scene
// change, so with saveOnChange it is stored before the next scene loads.
void LevelManager::LevelCompleted() {
    OnLevelComplete(levelName);
    if (!levelName.empty() && unlockLevelOnComplete) UnlockLevel(levelName);
    if (!sceneToLoadOnLevelComplete.empty()) ExitScene(sceneToLoadOnLevelComplete);
}

void LevelManager::Exit() {
    std::vector<Character*> characters;
    GetWorld().FindObjectsOfType<Character>(characters);
    // Characters are told while the current scene is still in place, before the load is requested.
    for (Character* c : characters) c->AboutToExitScene(exitMenuScene);
    // Read before LoadScene, while the active scene is still the one being left.
    PreviousLevel = GetWorld().ActiveScene().name;
    try {
        GetWorld().LoadScene(exitMenuScene);
    } catch (const std::exception& e) {
        Engine::Console::Error("LevelManager could not load the scene '" + exitMenuScene + "': " + e.what());
    }
}

void LevelManager::ExitScene(const std::string& sceneName) {
    std::vector<Character*> characters;
    GetWorld().FindObjectsOfType<Character>(characters);
    for (Character* c : characters) c->AboutToExitScene(sceneName);
    try {
        GetWorld().LoadScene(sceneName);
    } catch (const std::exception& e) {
        Engine::Console::Error("LevelManager could not load the scene '" + sceneName + "': " + e.what());
    }
}

void LevelManager::OnRespawned(const std::string& respawnPoint) {
    if (!Respawned.HasHandlers()) return;
    const SceneEventArgs args("", GetWorld().ActiveScene().name, respawnPoint);
    Respawned.Raise(*this, args);
}

void LevelManager::OnSceneLoaded() {
    if (!SceneLoaded.HasHandlers()) return;
    const SceneEventArgs args("", GetWorld().ActiveScene().name);
    SceneLoaded.Raise(*this, args);
}

void LevelManager::OnLevelComplete(const std::string& completedLevel) {
    if (!LevelComplete.HasHandlers()) return;
    const LevelEventArgs args(completedLevel);
    LevelComplete.Raise(*this, args);
}

}  // namespace Stridekit
