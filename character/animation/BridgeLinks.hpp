#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "character/animation/AnimationMappings.hpp"
#include "character/animation/PriorityQueue.hpp"
#include "character/core/IMob.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/animation/AnimatorController.hpp"

namespace Engine {
class Animator;
}

namespace Stridekit {

class TimeManager;

/// The mob a bridge or facer serves, and the bridge's subscription to its animation states.
/// The mob is held weakly: once its component is gone it reads as null.
class MobLink {
public:
    /// The mob on the component's own object, else on a parent; false when there is none.
    bool Find(const Engine::Component& self);
    /// Takes this mob (or none).
    void Set(IMob* mob);
    IMob* Get() const;
    /// The mob's own component (a mob found on a scene object is always one).
    Engine::Component* GetComponent() const { return component_.Get(); }

    /// Adds the handler to the mob's ChangeAnimationState (replacing an earlier one).
    void Subscribe(IMob::AnimationHandlers::Handler handler);
    /// Removes it again while the mob still exists.
    void Unsubscribe();
    bool Subscribed() const { return id_ != 0; }

private:
    Engine::Handle<Engine::Component> component_;
    IMob* mob_ = nullptr;
    IMob::AnimationHandlers::Id id_ = 0;
};

/// A subscription to the time manager's pause and unpause events.
class PauseLink {
public:
    /// Subscribes to the scene's time manager (made when missing); nothing without a world.
    void Subscribe(std::function<void()> paused, std::function<void()> unpaused);
    /// Removes both handlers when the time manager still exists.
    void Unsubscribe();

private:
    Engine::Handle<TimeManager> manager_;
    int pausedId_ = 0;
    int unpausedId_ = 0;
};

/// Override-state name to controller, built from a bridge's mappings.
class OverrideControllerLookup {
public:
    /// Builds the lookup in list order. A name given twice is a configuration fault: it is
    /// reported with the bridge's name and the building stops there (false).
    bool Build(const std::vector<AnimatorControllerMapping>& mappings, std::string_view bridgeName);
    bool Empty() const { return map_.empty(); }
    /// The controller of that override state, or null when it has none.
    const Engine::RuntimeAnimatorControllerRef* Find(std::string_view overrideState) const;

private:
    std::map<std::string, Engine::RuntimeAnimatorControllerRef, std::less<>> map_;
};

/// Swaps the animator's controller and, unless `replayState` is empty, plays that state again
/// on layer 0 at the normalised time the old controller had reached, so the new one carries on
/// the same animation at the same point.
void SwitchController(Engine::Animator& animator, const Engine::RuntimeAnimatorControllerRef& controller,
                      std::string_view replayState);

/// A first-in first-out list of animator state names with their priorities (a plain FIFO), of
/// bounded length: a request beyond the bound drops the oldest one waiting, so a state that
/// never comes through cannot make the list grow for ever.
class NamedStateQueue {
public:
    explicit NamedStateQueue(size_t capacity);

    bool Empty() const { return names_.empty(); }
    size_t Count() const { return names_.size(); }
    const std::string& HeadName() const { return names_.front(); }
    int32_t HeadPriority() const { return priorities_.Peek(); }
    void Enqueue(std::string name, int32_t priority);
    /// Removes the head and hands its name over.
    std::string Dequeue();
    void Clear();

private:
    size_t capacity_;
    std::vector<std::string> names_;
    PriorityQueue priorities_;
};

/// Remembers which names were already reported, so a fault is reported once.
class ReportedNames {
public:
    /// True the first time a name is given.
    bool First(std::string_view name);

private:
    std::vector<std::string> names_;
};

}  // namespace Stridekit
