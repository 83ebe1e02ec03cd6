#pragma once
#include "engine/Object.hpp"
#include "run/triggers/TriggerArea.hpp"

namespace Brem {

class CinematicManager;

/// Plays the cinematic of its own object when the hero enters (or, with `activateOnExit`,
/// leaves) while the area's requirements hold. With `deactivateObjectOnComplete` its collider is
/// switched off when the cinematic ends, so it fires once per enabling of the collider.
class CinematicArea : public TriggerArea {
public:
    bool deactivateObjectOnComplete = false;
    bool activateOnExit = false;

    static void Describe(Engine::TypeBuilder<CinematicArea>& t);
    void OnCinematicFinished();

protected:
    void OnTriggerEnterAction(Engine::Collider2D& collider) override;
    void OnTriggerExitAction(Engine::Collider2D& collider) override;

private:
    void PlayFor(Engine::Collider2D& collider);
};

}  // namespace Brem
