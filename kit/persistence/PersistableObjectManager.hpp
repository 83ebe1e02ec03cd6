#pragma once
#include <map>
#include <string>
#include <vector>

#include "character/common/HandlerList.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/persistence/PersistenceTypes.hpp"

namespace Stridekit {

class Character;
class CharacterHealth;
class CharacterLoader;

/// The scene's table of remembered object states (see PersistableObject), kept together in the
/// preferences store under "PersistableObjectManagerData". The table is written when the
/// character dies or is about to leave the scene (and on every change with saveOnChange); a
/// game over clears the stored table but not the one in memory.
class PersistableObjectManager : public Engine::Component {
public:
    static constexpr const char* UniqueDataIdentifier = "PersistableObjectManagerData";

    bool saveOnChange = false;

    /// The single instance; made on a new object "PersistableObjectManager" when there is none.
    /// Null only when there is no world to make it in.
    static PersistableObjectManager* Instance();
    static void SetInstance(PersistableObjectManager* manager) { instance_ = manager; }
    static PersistableObjectManager* CreateNewPersistableObjectManager();

    void SetState(const std::string& guid, bool state, const std::string& extraInfo);
    /// The record for the guid; one with state = !defaultStateIsDisabled is added (in memory
    /// only) when there is none.
    const PersistableObjectData& GetState(const std::string& guid, bool defaultStateIsDisabled);
    /// Every record of the table.
    std::vector<PersistableObjectData> GetSaveData();
    void Save();
    /// Stores the empty text: no table. The table in memory stays as it is.
    void Reset();
    void Load();

    bool Initialised() const { return initialised_; }
    Character* GetCharacter() const;

    static void Describe(Engine::TypeBuilder<PersistableObjectManager>& t) {
        t.Field("saveOnChange", &PersistableObjectManager::saveOnChange);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void HandleCharacterLoaded(Engine::Component& sender, const CharacterEventArgs& args);
    virtual void HandleGameOver(Engine::Component& sender, const DamageInfoEventArgs& args);
    virtual void HandleExitScene(Engine::Component& sender, const SceneEventArgs& args);
    virtual void HandleDied(Engine::Component& sender, const DamageInfoEventArgs& args);

    void Init();
    void InitEvents();
    void RegisterCharacterEvents();

    std::map<std::string, PersistableObjectData> objectData;
    Engine::Handle<Character> character;
    Engine::Handle<CharacterLoader> characterLoader;
    Engine::Handle<CharacterHealth> characterHealth;

private:
    void Unsubscribe();

    bool initialised_ = false;
    HandlerList<CharacterEventArgs>::Id loadedId_ = 0;
    HandlerList<SceneEventArgs>::Id exitId_ = 0;
    HandlerList<DamageInfoEventArgs>::Id diedId_ = 0;
    HandlerList<DamageInfoEventArgs>::Id gameOverId_ = 0;
    Engine::Handle<Character> hookedCharacter_;

    static inline Engine::Handle<PersistableObjectManager> instance_;
};

}  // namespace Stridekit
