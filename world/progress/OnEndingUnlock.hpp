#pragma once
#include <memory>

#include "engine/Component.hpp"
#include "engine/SceneEvent.hpp"
#include "run/triggers/TriggerRequirements.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class EndingData;
namespace Services {
class IProgressionService;
}

/// Follows one ending of the slot: when it wakes, whenever the progression is loaded and when a
/// new ending is unlocked, it works out a condition (the ending is unlocked, or not with
/// `reverse`; always false for None) and hands it to its kind.
class OnEndingUnlock : public Engine::Component {
public:
    EndingTypes unlockWithEnding = EndingTypes::None;
    bool reverse = false;
    bool unlocked = false;
    /// The progression service, shared by every instance.
    static inline std::shared_ptr<Services::IProgressionService> progression;

    /// Reads the ending's state afresh and reports the condition.
    void Refresh();
    /// A newly unlocked ending: the watched one makes the condition change; any other repeats
    /// the current condition. Ignored once the watched ending is known to be unlocked.
    void OnNewEndingUnlocked(const EndingData& ending);
    /// False for None, else `initialCondition` differs from `reverse`.
    bool GetActiveCondition(bool initialCondition) const;

    static void Describe(Engine::TypeBuilder<OnEndingUnlock>& t);

protected:
    virtual void OnUnlockedCondition(bool active) = 0;
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Services::IProgressionService> service_;
    EventToken loaded_ = 0;
    EventToken unlockedToken_ = 0;
};

/// Active while the condition holds and its own requirements do.
class ActiveObjectOnEndingUnlock : public OnEndingUnlock {
public:
    TriggerRequirementCollection requirements;

    static void Describe(Engine::TypeBuilder<ActiveObjectOnEndingUnlock>& t);

protected:
    void OnUnlockedCondition(bool active) override;
};

/// Sends the condition to the scene's bound calls.
class EventOnEndingUnlock : public OnEndingUnlock {
public:
    Engine::BoolSceneEvent onEndingUnlocked;

    static void Describe(Engine::TypeBuilder<EventOnEndingUnlock>& t);

protected:
    void OnUnlockedCondition(bool active) override { onEndingUnlocked.Invoke(active); }
};

/// Switches an ending off for the rest of the run when activated (the by-name message
/// "Activate_"), once. The minions' massacre ending is switched off in the arena service, so that
/// the arena's floor collapses instead; any other ending goes on the run director's list of
/// disabled endings.
class DisableEnding : public Engine::Component {
public:
    EndingTypes endingType = EndingTypes::None;
    bool triggered = false;

    void Activate_() { Disable(); }
    void Disable();

    static void Describe(Engine::TypeBuilder<DisableEnding>& t);
};

}  // namespace Brem
