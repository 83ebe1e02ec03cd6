#pragma once
#include <any>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/EventRecords.hpp"
#include "character/persistence/Persistable.hpp"
#include "character/persistence/PersistableLinks.hpp"
#include "character/persistence/PersistableTypes.hpp"
#include "character/worldkit/KitServices.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/level/LevelTypes.hpp"

namespace Stridekit {

class Character;
class CharacterLoader;

/// The scene's authority on where characters come back to life and which levels are open: the
/// active and the enabled respawn points, respawning a character at a point, completing the
/// level (announce, unlock, load the next scene) and the level locks of level-select screens.
/// Its record is stored under "SK.Persistent.LevelManager", so points and locks carry over
/// between scenes and runs. It loads when it wakes, saves on every change and resets on the
/// character's game over; other persistence flags are not supported.
class LevelManager : public Persistable, public ILevelManager {
public:
    static constexpr const char* PLAYER_PREF_KEY = "LevelManager";

    std::string levelName;
    bool unlockLevelOnComplete = true;
    /// Scene loaded when the level is completed; empty stays in the scene.
    std::string sceneToLoadOnLevelComplete;
    bool clearRespawnPointsOnAwake = false;
    /// Scene loaded by Exit.
    std::string exitMenuScene;

    std::optional<std::string> activeRespawnPoint;
    std::vector<std::string> enabledRespawnPoints;
    std::vector<LevelLockData> levelLockData;
    Engine::Handle<Character> character;
    Engine::Handle<CharacterLoader> characterLoader;

    /// Raised when the manager initialises (previous scene none, new scene the active one).
    HandlerList<SceneEventArgs> SceneLoaded;
    /// Raised after a respawn, with the respawn point's identifier.
    HandlerList<SceneEventArgs> Respawned;
    HandlerList<LevelEventArgs> LevelComplete;

    /// The single instance; made on a new object "LevelManager" when there is none (see
    /// CreateNewLevelManager). Null only when there is no world to make it in.
    static LevelManager* Instance();
    static void SetInstance(LevelManager* manager) { instance_ = manager; }
    /// Makes the scene object "LevelManager" with a manager that loads at once, saves on every
    /// change and resets on game over when the scene has a character health; it initialises at
    /// once and again on its first frame.
    static LevelManager* CreateNewLevelManager();
    /// Sets up a manager just added to an object made for it (the character engine's hook).
    static void SetUpNewLevelManager(LevelManager& manager);

    // --- Persistable ---
    Character* GetCharacter() override;
    std::any SaveData() override;
    std::string Identifier() override { return PLAYER_PREF_KEY; }
    void ApplySaveData(const std::any& data) override;
    std::type_index SavedObjectType() override { return typeid(LevelManagerData); }
    /// No active point, no enabled points, no locks, and that empty record is stored at once.
    void ResetSaveData() override;
    void Init() override;

    // --- ILevelManager ---
    void ClearRespawns() override;
    void Respawn(Character& character) override;

    virtual void OnRespawned(const std::string& respawnPoint);
    virtual void OnSceneLoaded();
    virtual void OnLevelComplete(const std::string& completedLevel);
    virtual void LevelCompleted();
    virtual void EnableRespawnPoint(const std::string& respawnPoint);
    virtual void ActivateRespawnPoint(const std::string& respawnPoint);
    /// At the first point with that identifier (which becomes active), else at the default
    /// starting point (not activated); else the character stays and a warning is logged.
    virtual void Respawn(Character& character, const std::optional<std::string>& respawnPoint);
    virtual void UnlockLevel(const std::string& levelKey);
    virtual void LockLevel(const std::string& levelKey);
    virtual bool IsUnlocked(const std::string& levelKey);
    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);
    virtual void DoDestroy();

    /// Tells every character that it leaves for exitMenuScene and loads that scene.
    void Exit();
    std::vector<std::string> EnabledRespawnPoints() const { return enabledRespawnPoints; }

    static void Describe(Engine::TypeBuilder<LevelManager>& t) {
        AddPersistableFields(t)
            .Field("levelName", &LevelManager::levelName)
            .Field("unlockLevelOnComplete", &LevelManager::unlockLevelOnComplete)
            .Field("sceneToLoadOnLevelComplete", &LevelManager::sceneToLoadOnLevelComplete)
            .Field("clearRespawnPointsOnAwake", &LevelManager::clearRespawnPointsOnAwake)
            .Field("exitMenuScene", &LevelManager::exitMenuScene);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ExitScene(const std::string& sceneName);
    void UnsubscribeLoader();

    HandlerList<CharacterEventArgs>::Id loadedId_ = 0;
    static inline Engine::Handle<LevelManager> instance_;
};

}  // namespace Stridekit
