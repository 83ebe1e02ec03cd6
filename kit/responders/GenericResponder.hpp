#pragma once
#include <string>

#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"
#include "engine/Routine.hpp"
#include "kit/responders/EventResponse.hpp"

namespace Stridekit {

class Character;
class CharacterHealth;
class ItemManager;

/// The action vocabulary of the kit: runs EventResponse records, each at once or after its
/// delay of kit frame time (a routine of this component, lost when it is switched off).
/// `args` is the event record that caused the action, or null.
class GenericResponder : public Engine::Component {
public:
    virtual void DoAction(const EventResponse& action, const EventArgs* args);
    virtual Engine::Routine DoDelayedAction(EventResponse action, const EventArgs* args);
    virtual void DoImmediateAction(const EventResponse& action, const EventArgs* args);

    /// The character an action applies to: the record's character when the action names no
    /// target; else the target component when it is a character, else the character on the
    /// target object; with no target at all, the character on this object or its parents, else
    /// the first character in the scene.
    Character* GetCharacter(const EventResponse& action, const EventArgs* args);
    /// How DEBUG_LOG lines show an event record ("" for none).
    static std::string DescribeArgs(const EventArgs* args);

protected:
    /// The log line of DEBUG_LOG.
    virtual std::string DebugLine(const EventArgs* args);
    CharacterHealth* GetHealth(const EventResponse& action, const EventArgs* args);
    ItemManager* GetItemManager(const EventResponse& action, const EventArgs* args);

private:
    void ChangeVelocity(const EventResponse& action, const EventArgs* args, bool add);
};

}  // namespace Stridekit
