#pragma once
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// Asks the question of the option launcher on its own object when the hero walks in (while the
/// area's requirements hold), then switches its object off: it asks once.
class OptionNarrationArea : public TriggerArea {
public:
    static void Describe(Engine::TypeBuilder<OptionNarrationArea>&) {}

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
