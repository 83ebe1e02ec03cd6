#pragma once
#include <cstdint>

#include "kit/doors/Door.hpp"

namespace Stridekit {

/// A door that a character goes through once it is open: at once, on pressing up, or on an
/// action button. What going through leads to (a scene change, a teleport) is up to the
/// listeners of `Entered`.
class EnterableDoor : public Door {
public:
    DoorInputType doorEntryMethod = DoorInputType::AUTOMATIC;
    /// Index of the action button for PRESS_ACTION_KEY.
    int32_t actionKey = 0;

    HandlerList<DoorEventArgs> Entered;

    /// A character's foot contact asks the door to open or to be entered; never carries.
    bool CustomCollide(PlatformCollisionArgs& args) override;
    virtual void OnEntered(Character* character);
    virtual void CheckForEnter(Character& character);
    virtual void DoEnter(Character& character);

    static void Describe(Engine::TypeBuilder<EnterableDoor>& t) {
        t.Field("doorEntryMethod", &EnterableDoor::doorEntryMethod).Field("actionKey", &EnterableDoor::actionKey);
    }

private:
    DoorEventArgs enteredArgs_;
};

}  // namespace Stridekit
