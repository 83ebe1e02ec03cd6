#pragma once
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/physics/Collider2D.hpp"
#include "kit/enemies/EnemyHazard.hpp"

namespace Engine {
class Collider2D;
}

namespace Stridekit {

/// An enemy's timed attack window: its collider is switched on from `enableTime` to
/// `disableTime` seconds (of the kit's frame time, counted from the start of the window) after
/// Enable, and the first character hurt box it touches meanwhile is hurt at once, once. It is off
/// (idle) from the moment it wakes until a window opens.
class EnemyHitBox : public EnemyHazard {
public:
    /// The collider switched on and off; the one on this object when left empty.
    Engine::Handle<Engine::Collider2D> myCollider;
    /// Seconds counted in the current window.
    float hitTimer = 0;

    void Init() override;
    void DoHit(Engine::Collider2D& other) override;
    /// Starts a new window (ending any running one).
    virtual void Enable(float enableTime, float disableTime);
    /// Ends the window at once.
    virtual void ForceStop();
    /// The window routine.
    virtual Engine::Routine DoEnable(float enableTime, float disableTime);

    static void Describe(Engine::TypeBuilder<EnemyHitBox>& t) { t.Field("myCollider", &EnemyHitBox::myCollider); }

protected:
    void SwitchCollider(bool on);
};

}  // namespace Stridekit
