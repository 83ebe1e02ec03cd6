#pragma once
#include <functional>
#include <string>

#include "character/core/Damage.hpp"
#include "engine/Math.hpp"

namespace Engine {
class SceneObject;
}

namespace Stridekit {

class Character;
class IMob;

/// What the character engine needs of the world kit's services. The kit's components implement
/// these interfaces; the character engine finds them on scene objects (or through the hooks
/// below) and never names the kit's own classes.

/// The world kit's persistence component of a scene object: records its on/off state so that it
/// is restored with the saved kit state.
class IPersistableObject {
public:
    virtual ~IPersistableObject() = default;
    void SetState(bool state) { SetState(state, std::string()); }
    virtual void SetState(bool state, const std::string& extraInformation) = 0;
};

/// The character's item store, on the character's scene object or its children.
class IItemManager {
public:
    virtual ~IItemManager() = default;
    /// How many items of that type are held.
    virtual int ItemCount(const std::string& itemType) = 0;
    /// Removes up to `amount` items of that type; returns how many were removed.
    virtual int ConsumeItem(const std::string& itemType, int amount) = 0;
};

/// The scene's level manager.
class ILevelManager {
public:
    /// Makes the scene's level manager on the given new scene object (named "LevelManager").
    using Factory = std::function<ILevelManager*(Engine::SceneObject& object)>;

    virtual ~ILevelManager() = default;
    /// Forgets the active and every enabled respawn point.
    virtual void ClearRespawns() = 0;
    /// Moves the character to the active (or default) respawn point and respawns it there.
    virtual void Respawn(Character& character) = 0;

    /// The scene's level manager; when the scene has none, one is made on a new scene object
    /// "LevelManager" through the factory the kit registered. Null (with an error) only while
    /// no kit is there to make one.
    static ILevelManager* Instance();
    static void SetFactory(Factory factory);
    /// The name of the scene that was left last, written just before a scene is left.
    static std::string PreviousLevel;
};

/// One score keeper of the world kit, per score type.
class IScoreManager {
public:
    using Factory = std::function<IScoreManager*(const std::string& scoreType)>;

    virtual ~IScoreManager() = default;
    /// Sets the score to 0 and tells its listeners.
    virtual void ResetScore() = 0;

    /// The keeper of that score type, made on first use through the kit's factory. Null (with an
    /// error) only while no kit is there to make one.
    static IScoreManager* GetInstanceForType(const std::string& scoreType);
    static void SetFactory(Factory factory);
};

}  // namespace Stridekit
