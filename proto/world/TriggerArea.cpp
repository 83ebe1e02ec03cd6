/*
 * Registers the area's colour and finds its box collider on demand, returning null when the object
 * has none.
 */
#include "proto/world/TriggerArea.hpp"

#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Proto {

void TriggerArea::Describe(Engine::TypeBuilder<TriggerArea>& t) { t.Field("areaColor", &TriggerArea::areaColor); }

Engine::BoxCollider2D* TriggerArea::Trigger() {
    if (!trigger_) trigger_ = GetComponent<Engine::BoxCollider2D>();
    return trigger_.Get();
}

}  // namespace Proto
