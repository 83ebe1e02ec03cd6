#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

class CinematicManager;

/// One step of a cinematic: a plain object configured in scene data, owned by its manager's
/// list or by the composite step that holds it. Whoever runs a step sets its `startTime`, calls
/// RunStep, then once per frame UpdateStep followed by a check of IsDone (the first update comes
/// in the frame of the start), and finally EndStep, which tells a skip from a normal end by
/// `manager.Skipped()` and puts the step's effect into its end state on a skip.
///
/// Steps keep their fields between plays: a done flag set in one play stays set.
class CinematicStepBase : public std::enable_shared_from_this<CinematicStepBase> {
public:
    virtual ~CinematicStepBase() = default;

    /// The manager does not wait for IsDone: RunStep, one UpdateStep and EndStep.
    bool triggerOnly = false;
    /// Unscaled engine time at the start, set by whoever runs the step right before RunStep.
    double startTime = -100;

    /// Unscaled seconds since the start: cinematics run on while the game is paused or slowed.
    float ElapsedTime() const;
    /// Marks the start now (unscaled engine time).
    void MarkStart();
    /// True for a trigger-only step, else IsDone().
    bool CheckIsDone();

    /// Polled once per frame right after UpdateStep.
    virtual bool IsDone() = 0;
    /// Editor drawing of the step at its position.
    virtual void DrawGizmo(Engine::Vec3 /*position*/) {}
    /// The step's world position for editor drawing.
    virtual std::optional<Engine::Vec3> GetPosition() { return std::nullopt; }
    /// Once for every step of a manager on the manager's first frame, before any play.
    virtual void AwakeStep(CinematicManager& /*manager*/) {}
    virtual void RunStep(CinematicManager& /*manager*/) {}
    virtual void UpdateStep(CinematicManager& /*manager*/) {}
    virtual void EndStep(CinematicManager& /*manager*/) {}
    /// The step's label (the registered type name).
    virtual std::string ToString() const;

    static void Describe(Engine::TypeBuilder<CinematicStepBase>& t);

protected:
    /// A weak reference to this step of its own kind, for callbacks that may outlive it (tweens,
    /// promises, event listeners); empty for a step not held by a shared pointer.
    template <class T> std::weak_ptr<T> WeakSelf() { return std::static_pointer_cast<T>(weak_from_this().lock()); }
};

}  // namespace Brem
