/*
 * Forwards a component's requests to the world that its owner belongs to, which does the work for
 * routines, delayed calls and enabling. The owner pointer starts out null and is dereferenced
 * unchecked, so these calls need an owner first.
 */
#include "engine/Component.hpp"

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"

namespace Engine {

Component::~Component() = default;

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
World& Component::GetWorld() const { return owner_->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same state again must not notify the world.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GetWorld().OnComponentEnabledChanged(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return GetWorld().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { GetWorld().StopRoutine(*this, id); }
void Component::StopAllRoutines() { GetWorld().StopAllRoutines(*this); }

// The negative rate marks a single call; InvokeRepeating raises negative rates to 0 to stay
// distinct from it.
void Component::Invoke(const std::string& method, float delay) { GetWorld().Invoke(*this, method, delay, -1); }
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    GetWorld().Invoke(*this, method, delay, rate < 0 ? 0 : rate);
}
// A null name stands for all of this component's methods.
void Component::CancelInvoke() { GetWorld().CancelInvoke(*this, nullptr); }
void Component::CancelInvoke(const std::string& method) { GetWorld().CancelInvoke(*this, &method); }
bool Component::IsInvoking(const std::string& method) const { return GetWorld().IsInvoking(*this, method); }

}  // namespace Engine
