/*
 * Stores, loads and resets a component's state as XML text in the preferences store, at the
 * moments its flags select. Init optionally loads, then adds handlers to the character's scene
 * exit, its loader and its health; those handlers lead back to the static Save, Load and Reset.
 * These call the subclass for the data, its type and its identifier. The ids and handles kept by
 * Init let Unhook remove the handlers, on destruction or before Init hooks again.
 */
#include "character/persistence/Persistable.hpp"

#include <exception>

#include "character/core/Character.hpp"
#include "character/persistence/PersistableLinks.hpp"
#include "character/persistence/XmlSerializer.hpp"
#include "engine/Console.hpp"
#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

namespace {

/// A component as log lines name it: its object's name and its type.
std::string Describe(const Persistable& p) { return p.Owner().Name() + " (" + p.TypeName() + ")"; }

const EventArgs kNoArgs;

}  // namespace

void Persistable::Awake() {
    if (loadOnAwake) Load(*this);
}

void Persistable::OnDestroy() { Unhook(); }

void Persistable::OnLoaded() {
    if (Loaded.HasHandlers()) Loaded.Raise(*this, kNoArgs);
}

void Persistable::Init() {
    // Old handlers are removed first, so a second Init does not leave an event handled twice.
    Unhook();
    loader.Reset();
    if (loadOnStart) Load(*this);

    // The handlers capture a handle instead of this, so an event that arrives after the component
    // is gone does nothing.
    const Engine::Handle<Persistable> self(this);
    if (saveOnSceneExit || resetOnSceneExit || loadOnCharacterLoad) {
        Character* character = GetCharacter();
        if (!character) {
            if (saveOnSceneExit)
                Engine::Console::Warning("Can't save " + Owner().Name() + " (" + TypeName() +
                                         ") on scene exit as no character could be found.");
            if (resetOnSceneExit)
                Engine::Console::Warning("Can't reset " + Owner().Name() +
                                         " on scene exit as no character could be found.");
        } else {
            hookedCharacter_ = character;
            // Added when at least one of the three flags is set, even if only loading was asked
            // for; HandleWillExitScene tests the flags again.
            exitId_ = character->WillExitScene.Add([self](Engine::Component& sender, const SceneEventArgs& args) {
                if (Persistable* p = self.Get()) p->HandleWillExitScene(sender, args);
            });
            ICharacterLoaderEvents* characterLoader = ICharacterLoaderEvents::ForCharacter(*character);
            // Kept as a component handle so that a destroyed loader can be noticed; Unhook casts
            // it back to the interface.
            loader = dynamic_cast<Engine::Component*>(characterLoader);
            if (loadOnCharacterLoad && characterLoader) {
                loadedId_ = characterLoader->CharacterLoadedHandlers().Add(
                    [self](Engine::Component&, const CharacterEventArgs&) {
                        if (Persistable* p = self.Get()) p->HandleCharacterLoaded();
                    });
            }
        }
    }

    if (saveOnDeath || saveOnGameOver || resetOnDeath || resetOnGameOver) {
        // A subclass that is itself the health listens to its own events; otherwise the health is
        // searched for under the character's object.
        ICharacterHealthEvents* health = dynamic_cast<ICharacterHealthEvents*>(this);
        if (!health) {
            if (Character* character = GetCharacter()) {
                // The character may still be switched off, waiting for its loader.
                health = character->Owner().GetComponentInChildren<ICharacterHealthEvents>(true);
            } else {
                Engine::Console::Warning("Couldn't find a character");
            }
        }
        if (health) {
            hookedHealth_ = dynamic_cast<Engine::Component*>(health);
            // One handler serves both saving and resetting. The flags are read again when the
            // event comes, but if both are off here, switching one on later has no effect until
            // Init runs again.
            if (saveOnDeath || resetOnDeath) {
                diedId_ =
                    health->DiedHandlers().Add([self](Engine::Component& sender, const DamageInfoEventArgs& args) {
                        if (Persistable* p = self.Get()) p->HandleDied(sender, args);
                    });
            }
            if (saveOnGameOver || resetOnGameOver) {
                gameOverId_ =
                    health->GameOverHandlers().Add([self](Engine::Component& sender, const DamageInfoEventArgs& args) {
                        if (Persistable* p = self.Get()) p->HandleGameOver(sender, args);
                    });
            }
        } else {
            if (saveOnDeath)
                Engine::Console::Warning("Can't save " + Owner().Name() +
                                         " on death as no character health could be found.");
            if (saveOnGameOver)
                Engine::Console::Warning("Can't save " + Owner().Name() +
                                         " on game over as no character health could be found.");
            if (resetOnGameOver)
                Engine::Console::Warning("Can't reset " + Owner().Name() +
                                         " on game over as no character health could be found.");
        }
    }
}

// An id of 0 means no handler was added. If the event's owner is already gone there is nothing to
// remove from, and only the id and handle are cleared.
void Persistable::Unhook() {
    if (exitId_ != 0) {
        if (auto* character = dynamic_cast<Character*>(hookedCharacter_.Get()))
            character->WillExitScene.Remove(exitId_);
        exitId_ = 0;
    }
    hookedCharacter_.Reset();
    if (loadedId_ != 0) {
        if (auto* l = dynamic_cast<ICharacterLoaderEvents*>(loader.Get()))
            l->CharacterLoadedHandlers().Remove(loadedId_);
        loadedId_ = 0;
    }
    auto* health = dynamic_cast<ICharacterHealthEvents*>(hookedHealth_.Get());
    if (diedId_ != 0) {
        if (health) health->DiedHandlers().Remove(diedId_);
        diedId_ = 0;
    }
    if (gameOverId_ != 0) {
        if (health) health->GameOverHandlers().Remove(gameOverId_);
        gameOverId_ = 0;
    }
    hookedHealth_.Reset();
}

void Persistable::HandleCharacterLoaded() {
    if (loadOnCharacterLoad) Load(*this);
}

// Saving comes before resetting. With both flags on, the reset deletes the key that was just
// written, so nothing stays stored.
void Persistable::HandleWillExitScene(Engine::Component&, const SceneEventArgs&) {
    if (saveOnSceneExit) Save(*this);
    if (resetOnSceneExit) Reset(*this);
}

void Persistable::HandleDied(Engine::Component&, const DamageInfoEventArgs&) {
    if (saveOnDeath) Save(*this);
    if (resetOnDeath) Reset(*this);
}

void Persistable::HandleGameOver(Engine::Component&, const DamageInfoEventArgs&) {
    if (saveOnGameOver) Save(*this);
    if (resetOnGameOver) Reset(*this);
}

void Persistable::Save(Persistable& p) {
    const std::any data = p.SaveData();
    // The run-time type of the value is tested here, so an unregistered type is reported before
    // the conversion begins.
    if (!data.has_value() || !XmlSerializer::CanSerialize(data.type())) {
        Engine::Console::Error("Save data for " + Describe(p) + " is not serializable.");
        return;
    }
    try {
        // The text is complete before the store is touched, so a failed conversion leaves the
        // previously stored text in place.
        const std::string text = XmlSerializer::Serialize(data);
        Engine::Preferences::SetString(PreferenceKey(p.Identifier()), text);
    } catch (const std::exception& e) {
        Engine::Console::Error("Save data for " + Describe(p) + " could not be stored: " + e.what());
    }
}

std::any Persistable::LoadSavedData(Persistable& p) {
    const std::string text = Engine::Preferences::GetString(PreferenceKey(p.Identifier()), "");
    // Empty text yields an empty value, which Load answers with a reset.
    if (text.empty()) return {};
    return XmlSerializer::Deserialize(p.SavedObjectType(), text);
}

void Persistable::Load(Persistable& p) {
    std::any data;
    // Only the reading is guarded: an exception from ApplySaveData or ResetSaveData passes on to
    // the caller.
    try {
        data = LoadSavedData(p);
    } catch (const std::exception& e) {
        // The component keeps its current state: neither the stored text nor a reset replaces it.
        Engine::Console::Error("Saved data for " + Describe(p) + " could not be read: " + e.what());
        return;
    }
    if (data.has_value()) p.ApplySaveData(data);
    else p.ResetSaveData();
}

void Persistable::Reset(Persistable& p) {
    Engine::Preferences::DeleteKey(PreferenceKey(p.Identifier()));
    p.ResetSaveData();
}

}  // namespace Stridekit
