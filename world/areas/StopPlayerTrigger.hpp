#pragma once
#include "engine/Object.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

/// Stops the hero as it walks in: its collider that entered goes off and its input is disabled.
/// The exit that follows (switching a collider off inside an area leaves it) gives the input
/// back and switches that collider on again; the hero's staying inside does not stop it again
/// until it has left the area.
class StopPlayerTrigger : public TriggerArea {
protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    Engine::Handle<Engine::Collider2D> stopped_;
    /// Off between giving control back and the hero's real leaving.
    bool armed_ = true;
};

}  // namespace Brem
