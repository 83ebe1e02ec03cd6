#pragma once
// Scene pieces that raise story milestones and count the children of a group down to a
// secondary goal.

#include <string>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "services/util/SharedTypes.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Achieves its milestone when scene events call Trigger (the by-name message "Trigger").
class MilestoneTriggerer : public Engine::Component {
public:
    MilestoneTypes milestone = MilestoneTypes::PickSwordFromGuardCorpse;

    void Trigger();

    static void Describe(Engine::TypeBuilder<MilestoneTriggerer>& t);
};

/// Counts down from the number of its object's direct children (on its first frame); when the
/// count runs out it unlocks its secondary goal and announces it. A goal already reached makes
/// the whole group disappear at start, unless `disappearIfUnlocked` is off. Scene files name the
/// goal "progressionId" ("id" names the component itself there).
class MilestoneProgressionManager : public Engine::Component {
public:
    PIXELRUN_NESTED_ENUM(MessageType, int, None = 0, TreasureText = 1, Narration = 2)

    std::string id;
    MessageType messageOnUnlock = MessageType::TreasureText;
    bool disappearIfUnlocked = true;
    /// The banner's hold time in seconds; negative for its own.
    float overrideTextTime = -1;
    /// The localization term of the announcement.
    std::string text;
    int totalGrass = 0;

    /// One child is done. At 0 or below the goal is unlocked and announced, again on every later
    /// call.
    void Progress();

    static void Describe(Engine::TypeBuilder<MilestoneProgressionManager>& t);

protected:
    void Start() override;

private:
    void Announce();
};

/// A child of a world kill counter: the first hit ("OnDamage") tells the counter of its parent
/// and switches its own collider off, so that it is not hit again.
class OnDamageNotifyKillProgression : public Engine::Component {
public:
    void OnDamage();
};

}  // namespace Brem
