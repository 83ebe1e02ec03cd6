#pragma once
// Steps that hold other steps and play them inside one place of a cinematic: one step under a
// condition, a sequence of steps, steps side by side. Any step kind, composite ones included,
// can be nested in them.

#include <array>
#include <memory>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/Routine.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"
#include "run/triggers/TriggerRequirements.hpp"

namespace Brem {

using CinematicStepList = std::vector<std::shared_ptr<CinematicStepBase>>;

/// Plays its step only when every requirement holds. The requirements are checked once, when
/// the manager wakes its steps, and that decision holds for the manager's lifetime. The wrapped
/// step's own triggerOnly is not consulted.
class ConditionalCinematicStep : public CinematicStepBase {
public:
    RequirementList requirements;
    std::shared_ptr<CinematicStepBase> cinematicStep;
    /// Set when the requirements failed: the step is passed over.
    bool passToNextStep = false;

    bool IsDone() override;
    void DrawGizmo(Engine::Vec3 position) override;
    std::optional<Engine::Vec3> GetPosition() override;
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    void UpdateStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;

    static void Describe(Engine::TypeBuilder<ConditionalCinematicStep>& t);

private:
    bool Active() const { return !passToNextStep && cinematicStep; }
};

/// Plays its sub-steps one after another; the next starts, and gets its first update, in the
/// frame in which the one before reported done. A skip runs every remaining sub-step (start, one
/// update, end) at once. Sub-steps not reached without a skip never run.
class IterativeCinematicStep : public CinematicStepBase {
public:
    CinematicStepList cinematicSteps;
    /// The last sub-step has ended (never cleared).
    bool done = false;
    int currentIndex = 0;
    std::shared_ptr<CinematicStepBase> currentCinematic;

    bool IsDone() override { return done; }
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    void UpdateStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;

    static void Describe(Engine::TypeBuilder<IterativeCinematicStep>& t);

private:
    void Advance(CinematicManager& manager);
};

/// When a parallel step is done for the manager.
PIXELRUN_ENUM(ParallelStepEndingCondition, int, Undefined = 0, All = 1, Any = 2, TriggerOnly = 3)

/// Plays its sub-steps at the same time and ends by its condition. Each sub-step is updated
/// until it reports done; every sub-step gets its end when the parallel step ends. With
/// `safeEnd`, a routine on the manager's object updates the sub-steps until all are done and then
/// ends them (a second time) while the cinematic goes on.
class ParallelCinematicStep : public CinematicStepBase {
public:
    ParallelStepEndingCondition endStepCondition = ParallelStepEndingCondition::All;
    bool safeEnd = false;
    CinematicStepList cinematicSteps;

    /// Throws std::logic_error "End step condition is undefined" for an Undefined condition.
    bool IsDone() override;
    void AwakeStep(CinematicManager& manager) override;
    void RunStep(CinematicManager& manager) override;
    void UpdateStep(CinematicManager& manager) override;
    void EndStep(CinematicManager& manager) override;

    static void Describe(Engine::TypeBuilder<ParallelCinematicStep>& t);

private:
    /// Calls `f` on each sub-step in turn, by place in the list and each kept alive while it
    /// runs, so that a sub-step may change the list (the ones after it are then those of the new
    /// list) without a copy of the list each frame.
    template <class F> void ForEachSubStep(F&& f) {
        for (size_t i = 0; i < cinematicSteps.size(); ++i)
            if (const std::shared_ptr<CinematicStepBase> step = cinematicSteps[i]) f(*step);
    }
    void UpdateSubSteps(CinematicManager& manager);
    bool AllDone();
    Engine::Routine SafeEnd(Engine::Handle<CinematicManager> manager);
};

}  // namespace Brem
