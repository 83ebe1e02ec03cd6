#pragma once
#include <string>

#include "engine/serialization/TypeRegistry.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// A hidden place: the first time the hero walks in (while the area's requirements hold), its
/// secondary goal is unlocked. Scene files name the goal "progressionId", as for the other goal
/// components.
class OnEnterAreaProgression : public TriggerArea {
public:
    std::string id;
    /// Set once the goal was unlocked by this area in this scene.
    bool unlocked = false;

    static void Describe(Engine::TypeBuilder<OnEnterAreaProgression>& t) {
        t.Field("progressionId", &OnEnterAreaProgression::id).Field("unlocked", &OnEnterAreaProgression::unlocked);
    }

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
