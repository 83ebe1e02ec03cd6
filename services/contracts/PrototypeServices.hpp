#pragma once
// What the services and the run need of the prototype mini-game: its service and its endings.

#include <array>
#include <functional>

#include "engine/EnumNames.hpp"
#include "engine/TypeNamespace.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Proto {

class PauseController;

inline const Engine::TypeNamespace kTypeNamespace{"Proto"};

/// The prototype mini-game's endings. The names also serve as the ids of the secondary goals
/// that reaching them counts for.
PIXELRUN_ENUM(EndingTypes, int,
    None = 0,
    Anvil = 1,
    Stairs = 2,
    Princess = 3,
    Dragon = 4,
    Treasure = 5,
    Fishing = 6,
    LavaPit = 7,
    Cliff = 8,
    PrincessNoEquipment = 9
)

}  // namespace Proto

namespace Brem::Services {

/// The prototype mini-game's flow: enters and leaves its scene family, knows whether one of its
/// scenes is current, and carries its pause popup, which the pause key toggles.
class IPrototypeService {
public:
    virtual ~IPrototypeService() = default;

    /// Raised when the pause popup opens.
    virtual EventToken AddOnPause(std::function<void()> listener) = 0;
    virtual bool RemoveOnPause(EventToken token) = 0;
    /// Raised when the pause popup closes.
    virtual EventToken AddOnUnpause(std::function<void()> listener) = 0;
    virtual bool RemoveOnUnpause(EventToken token) = 0;

    /// A scene of the prototype family is current.
    virtual bool Loaded() const = 0;
    /// Registers the pause popup (owned by its scene; the service only refers to it and never
    /// touches it once it is destroyed). Its object is active exactly while a prototype scene is
    /// current, and a registered popup that shows its pause is closed.
    virtual void SetPause(Proto::PauseController* popup) = 0;

    /// Loads the prototype's loading scene from the family current now, then selects the
    /// prototype family.
    virtual void Initialize() = 0;
    /// Inside the prototype: back to its title scene.
    virtual void Reset() = 0;
    /// Back to the main family and its full gallery.
    virtual void Shutdown() = 0;
    virtual void NotifyPause() = 0;
    virtual void NotifyUnpause() = 0;
    /// Inside the prototype: opens the pause popup.
    virtual void DisplayPause() = 0;
};

}  // namespace Brem::Services
