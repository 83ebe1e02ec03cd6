#pragma once
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// The way into a covered place: anything entering makes the covers opaque and responsive; the
/// hero leaving reveals them and makes them inert.
class TransparentCoversActivationArea : public TriggerArea {
protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;
};

}  // namespace Brem
