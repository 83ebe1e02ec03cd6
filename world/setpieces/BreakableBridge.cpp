/*
 * Replaces the children of the bridge with debris in one pass, then takes away its box colliders
 * and plays the breaking sound. The isBroken flag is set before any of this, so further calls do
 * nothing.
 */
#include "world/setpieces/BreakableBridge.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Brem {

void BreakableBridge::Describe(Engine::TypeBuilder<BreakableBridge>& t) {
    t.Field("bridgeDebrisPrefab", &BreakableBridge::bridgeDebrisPrefab)
        .Field("breakSound", &BreakableBridge::breakSound)
        .Field("isBroken", &BreakableBridge::isBroken);
}

void BreakableBridge::Awake() { audioSource = GetComponent<Engine::AudioSource>(); }

void BreakableBridge::Break() {
    if (isBroken) return;
    isBroken = true;
    // The planks, in child order, each leaving a piece of debris where it lay.
    std::vector<Engine::SceneObject*> planks;
    // The children are gathered first, so that destroying planks cannot disturb the walk over the
    // list.
    for (Engine::Transform* child : GetTransform().Children()) planks.push_back(&child->Owner());
    for (Engine::SceneObject* plank : planks) {
        // Read before the plank is destroyed, because the debris needs the place where it lay.
        const Engine::Vec3 at = plank->GetTransform().Position();
        GetWorld().Destroy(plank);
        if (bridgeDebrisPrefab) Engine::Templates::Instantiate(*bridgeDebrisPrefab, nullptr, at);
    }
    std::vector<Engine::BoxCollider2D*> boxes;
    Owner().GetComponentsInChildren(boxes);
    // Turned off so that no invisible box is left to stand on.
    for (Engine::BoxCollider2D* box : boxes) box->SetEnabled(false);
    // Clip and source are both optional; the bridge breaks silently without either.
    if (breakSound)
        if (Engine::AudioSource* source = audioSource.Get()) {
            source->SetClip(breakSound);
            source->Play();
        }
}

}  // namespace Brem
