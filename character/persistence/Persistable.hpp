#pragma once
#include <any>
#include <string>
#include <typeindex>

#include "character/common/HandlerList.hpp"
#include "character/core/Damage.hpp"
#include "character/core/EventRecords.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Stridekit {

class Character;

/// Base of the components whose state outlives a death, a game over or a scene change. A
/// subclass supplies its data object, an identifier and how to apply or reset that data; the
/// base keeps the data's XML text (see XmlSerializer) in the engine's preferences store under
/// "SK.Persistent." + identifier, loads it back, and hooks the moments at which to load, save
/// or reset as the flags say.
///
/// A subclass that overrides Awake, Start or OnDestroy calls the base's.
class Persistable : public Engine::Component {
public:
    static constexpr const char* BasePlayerPrefId = "SK.Persistent.";

    bool loadOnAwake = false;
    bool loadOnStart = false;
    bool loadOnCharacterLoad = false;
    /// Read by subclasses, which save whenever their data changes.
    bool saveOnChange = false;
    bool saveOnDeath = false;
    bool saveOnGameOver = false;
    bool saveOnSceneExit = false;
    bool resetOnDeath = false;
    bool resetOnGameOver = false;
    bool resetOnSceneExit = false;

    /// Raised by subclasses through OnLoaded() once they applied loaded data; no record.
    HandlerList<EventArgs> Loaded;

    /// The character this state belongs to, or none.
    virtual Character* GetCharacter() = 0;
    virtual void OnLoaded();
    /// Start-up: loads when asked to and hooks the character's scene exit, its loader and its
    /// health as the flags say.
    virtual void Init();
    virtual void HandleWillExitScene(Engine::Component& sender, const SceneEventArgs& args);
    virtual void HandleGameOver(Engine::Component& sender, const DamageInfoEventArgs& args);
    virtual void HandleDied(Engine::Component& sender, const DamageInfoEventArgs& args);
    /// The object to store; its run-time type must have an XML form.
    virtual std::any SaveData() = 0;
    virtual std::string Identifier() = 0;
    /// Takes loaded data, a value of SavedObjectType().
    virtual void ApplySaveData(const std::any& data) = 0;
    /// The type stored data is read back as; the same type SaveData() hands out.
    virtual std::type_index SavedObjectType() = 0;
    /// Returns to the starting state without touching the store.
    virtual void ResetSaveData() = 0;

    /// Stores the XML text of p's data under its key. A type without an XML form, or data that
    /// cannot be written, is reported and stores nothing. The store is not written to disk here.
    static void Save(Persistable& p);
    /// Applies p's stored data, or resets p when nothing is stored. Stored text that cannot be
    /// read back is reported and changes nothing.
    static void Load(Persistable& p);
    /// p's stored data, or an empty value when nothing is stored. Throws when the stored text
    /// cannot be read back as SavedObjectType().
    static std::any LoadSavedData(Persistable& p);
    /// Deletes p's key from the store, then resets p.
    static void Reset(Persistable& p);
    /// The store's key for an identifier: "SK.Persistent." + identifier.
    static std::string PreferenceKey(const std::string& identifier) { return BasePlayerPrefId + identifier; }

    /// The character's loader found at start-up, or none.
    Engine::Component* Loader() const { return loader.Get(); }

protected:
    void Awake() override;
    void Start() override { Init(); }
    void OnDestroy() override;

    Engine::Handle<Engine::Component> loader;

private:
    void HandleCharacterLoaded();
    void Unhook();

    // Where the hooks were added, to take them off again when this component goes first.
    Engine::Handle<Engine::Component> hookedCharacter_;
    Engine::Handle<Engine::Component> hookedHealth_;
    HandlerList<SceneEventArgs>::Id exitId_ = 0;
    HandlerList<CharacterEventArgs>::Id loadedId_ = 0;
    HandlerList<DamageInfoEventArgs>::Id diedId_ = 0;
    HandlerList<DamageInfoEventArgs>::Id gameOverId_ = 0;
};

}  // namespace Stridekit
