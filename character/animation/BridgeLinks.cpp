/*
 * Gives the bridges and facers their shared plumbing: weak links to a mob and to the time manager
 * with their event subscriptions, a controller lookup, a controller swap that keeps the playing
 * time, a bounded name queue and a memory of reported names. Both links hold handles, so
 * unsubscribing after the other side has gone is harmless to call and just clears the ids. An id
 * of 0 stands for no subscription.
 */
#include "character/animation/BridgeLinks.hpp"

#include <algorithm>
#include <utility>

#include "character/common/TimeManager.hpp"
#include "engine/Component.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/animation/Animator.hpp"

namespace Stridekit {

// ---------------------------------------------------------------- MobLink

bool MobLink::Find(const Engine::Component& self) {
    Set(self.GetComponentInParent<IMob>());
    return mob_ != nullptr;
}

void MobLink::Set(IMob* mob) {
    // The raw mob pointer is kept only together with a component handle, since the handle is what
    // tells Get that the mob has gone. An IMob that is no component therefore counts as none.
    auto* component = dynamic_cast<Engine::Component*>(mob);
    component_ = component;
    mob_ = component ? mob : nullptr;
}

IMob* MobLink::Get() const { return component_.Get() ? mob_ : nullptr; }

void MobLink::Subscribe(IMob::AnimationHandlers::Handler handler) {
    Unsubscribe();
    if (IMob* mob = Get()) id_ = mob->AddChangeAnimationStateHandler(std::move(handler));
}

// The id is removed from whichever mob is held now, so call this before Set changes the mob.
void MobLink::Unsubscribe() {
    if (id_ == 0) return;
    if (IMob* mob = Get()) mob->RemoveChangeAnimationStateHandler(id_);
    id_ = 0;
}

// ---------------------------------------------------------------- PauseLink

void PauseLink::Subscribe(std::function<void()> paused, std::function<void()> unpaused) {
    Unsubscribe();
    TimeManager* manager = TimeManager::Instance();
    if (!manager) return;
    // Kept so that Unsubscribe hands the ids back to the manager that issued them, without asking
    // for the current instance again.
    manager_ = manager;
    pausedId_ = manager->GamePaused.Add([fn = std::move(paused)](Engine::Component&, const EventArgs&) { fn(); });
    unpausedId_ = manager->GameUnPaused.Add([fn = std::move(unpaused)](Engine::Component&, const EventArgs&) { fn(); });
}

void PauseLink::Unsubscribe() {
    if (TimeManager* manager = manager_.Get()) {
        manager->GamePaused.Remove(pausedId_);
        manager->GameUnPaused.Remove(unpausedId_);
    }
    manager_.Reset();
    pausedId_ = unpausedId_ = 0;
}

// ---------------------------------------------------------------- OverrideControllerLookup

bool OverrideControllerLookup::Build(const std::vector<AnimatorControllerMapping>& mappings,
                                     std::string_view bridgeName) {
    map_.clear();
    for (const AnimatorControllerMapping& m : mappings) {
        if (map_.contains(m.overrrideState)) {
            Engine::Console::Error(std::string(bridgeName) + " has the override state \"" + m.overrrideState +
                                   "\" mapped more than once");
            // Entries before the duplicate stay: the names A, B, A, C leave A and B findable, and
            // C is never added.
            return false;
        }
        map_.emplace(m.overrrideState, m.controller);
    }
    return true;
}

const Engine::RuntimeAnimatorControllerRef* OverrideControllerLookup::Find(std::string_view overrideState) const {
    auto it = map_.find(overrideState);
    // Points into the map, so the result is good only until the next Build clears it.
    return it == map_.end() ? nullptr : &it->second;
}

void SwitchController(Engine::Animator& animator, const Engine::RuntimeAnimatorControllerRef& controller,
                      std::string_view replayState) {
    // Read before the swap, while the animator still reports the old controller's state.
    const float normalizedTime = animator.GetCurrentStateInfo(0).normalizedTime;
    animator.SetRuntimeController(controller);
    if (!replayState.empty()) animator.Play(replayState, 0, normalizedTime);
}

// ---------------------------------------------------------------- NamedStateQueue

NamedStateQueue::NamedStateQueue(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {
    names_.reserve(capacity_);
    priorities_.Reserve(capacity_);
}

void NamedStateQueue::Enqueue(std::string name, int32_t priority) {
    // Makes room first, so the newest request is always kept: with a capacity of 2 holding A and
    // B, adding C leaves B and C.
    if (names_.size() >= capacity_) Dequeue();
    names_.push_back(std::move(name));
    priorities_.Enqueue(priority);
}

std::string NamedStateQueue::Dequeue() {
    if (names_.empty()) return {};
    std::string head = std::move(names_.front());
    names_.erase(names_.begin());
    // Names and priorities are paired only by position, so every removal must take the head of
    // both.
    priorities_.Dequeue();
    return head;
}

void NamedStateQueue::Clear() {
    names_.clear();
    priorities_.Clear();
}

// ---------------------------------------------------------------- ReportedNames

bool ReportedNames::First(std::string_view name) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return false;
    names_.emplace_back(name);
    return true;
}

}  // namespace Stridekit
