/*
 * Lets one entry of a cinematic stand for several steps by passing the manager's wake, start,
 * update and end calls on to nested steps. The conditional step forwards them to one child or to
 * nobody, the iterative step moves a cursor along its list, and the parallel step drives its whole
 * list. A nested step's IsDone moves the sequence on and decides when the parallel step ends.
 * Nested steps are started here with MarkStart followed by RunStep.
 */
#include "presentation/cinematics/CompositeCinematicSteps.hpp"

#include <stdexcept>

#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicManager.hpp"

namespace Brem {

// --- conditional ---

void ConditionalCinematicStep::Describe(Engine::TypeBuilder<ConditionalCinematicStep>& t) {
    t.Field("requirements", &ConditionalCinematicStep::requirements)
        .Field("cinematicStep", &ConditionalCinematicStep::cinematicStep);
}

// A failed condition or an empty slot counts as done, so neither can hold up the cinematic. The
// null test comes before the call on the child.
bool ConditionalCinematicStep::IsDone() { return passToNextStep || !cinematicStep || cinematicStep->IsDone(); }

void ConditionalCinematicStep::DrawGizmo(Engine::Vec3 position) {
    if (cinematicStep) cinematicStep->DrawGizmo(position);
}

std::optional<Engine::Vec3> ConditionalCinematicStep::GetPosition() {
    return cinematicStep ? cinematicStep->GetPosition() : std::nullopt;
}

void ConditionalCinematicStep::AwakeStep(CinematicManager& manager) {
    // Until this line has run the flag is false and the child would play unconditionally, so the
    // wake call has to come before RunStep. A rejected child is not woken either.
    passToNextStep = !TriggerRequirementUtils::AllRestrictionsSatisfied(requirements);
    if (Active()) cinematicStep->AwakeStep(manager);
}

void ConditionalCinematicStep::RunStep(CinematicManager& manager) {
    if (!Active()) return;
    cinematicStep->MarkStart();
    cinematicStep->RunStep(manager);
}

void ConditionalCinematicStep::UpdateStep(CinematicManager& manager) {
    if (Active()) cinematicStep->UpdateStep(manager);
}

void ConditionalCinematicStep::EndStep(CinematicManager& manager) {
    if (Active()) cinematicStep->EndStep(manager);
}

// --- iterative ---

void IterativeCinematicStep::Describe(Engine::TypeBuilder<IterativeCinematicStep>& t) {
    t.Field("cinematicSteps", &IterativeCinematicStep::cinematicSteps);
}

void IterativeCinematicStep::AwakeStep(CinematicManager& manager) {
    // The loop runs over a copy, because a sub-step may change cinematicSteps while it wakes and
    // invalidate the iterators. Sub-steps added meanwhile are not woken by this loop.
    const CinematicStepList steps = cinematicSteps;
    for (const auto& step : steps)
        if (step) step->AwakeStep(manager);
}

void IterativeCinematicStep::RunStep(CinematicManager& manager) {
    currentIndex = -1;
    Advance(manager);
}

// For a list of A, null, B the first call starts A at index 0, the second passes index 1 and
// starts B at 2, and the third reaches 3, drops the current step and sets done.
void IterativeCinematicStep::Advance(CinematicManager& manager) {
    // Empty entries are passed over.
    for (;;) {
        ++currentIndex;
        if (currentIndex >= static_cast<int>(cinematicSteps.size())) {
            currentCinematic.reset();
            done = true;
            return;
        }
        currentCinematic = cinematicSteps[static_cast<size_t>(currentIndex)];
        if (!currentCinematic) continue;
        currentCinematic->MarkStart();
        currentCinematic->RunStep(manager);
        return;
    }
}

void IterativeCinematicStep::UpdateStep(CinematicManager& manager) {
    // A sub-step gets its first update in the frame of its start, like a step of the manager, so
    // sub-steps that need no time all run in one frame. `done` survives a play: a replay whose
    // sub-steps ran out has nothing to update.
    while (const std::shared_ptr<CinematicStepBase> step = currentCinematic) {
        // The local shared_ptr keeps the sub-step alive through its end, even though Advance
        // overwrites currentCinematic.
        step->UpdateStep(manager);
        if (!step->IsDone() && !manager.Skipped()) return;
        step->EndStep(manager);
        Advance(manager);
    }
}

void IterativeCinematicStep::EndStep(CinematicManager& manager) {
    // Without a skip, UpdateStep has already ended the sub-steps that finished.
    if (!manager.Skipped()) return;
    while (currentCinematic) UpdateStep(manager);
}

// --- parallel ---

void ParallelCinematicStep::Describe(Engine::TypeBuilder<ParallelCinematicStep>& t) {
    t.Field("endStepCondition", &ParallelCinematicStep::endStepCondition)
        .Field("safeEnd", &ParallelCinematicStep::safeEnd)
        .Field("cinematicSteps", &ParallelCinematicStep::cinematicSteps);
}

bool ParallelCinematicStep::AllDone() {
    for (const auto& step : cinematicSteps)
        if (step && !step->IsDone()) return false;
    return true;
}

bool ParallelCinematicStep::IsDone() {
    switch (endStepCondition) {
        case ParallelStepEndingCondition::All: return AllDone();
        case ParallelStepEndingCondition::Any: {
            // Without sub-steps nothing could ever finish: it is done at once rather than holding
            // the cinematic for good.
            bool any = false;
            // Cleared by the first non-null entry, so a list of nothing but null entries counts as
            // empty too.
            bool empty = true;
            for (const auto& step : cinematicSteps) {
                if (!step) continue;
                empty = false;
                if (step->IsDone()) {
                    any = true;
                    break;
                }
            }
            return any || empty;
        }
        case ParallelStepEndingCondition::TriggerOnly: return true;
        case ParallelStepEndingCondition::Undefined: break;
    }
    // Also reached by a number outside the enumeration, since the switch has no default.
    throw std::logic_error("End step condition is undefined");
}

void ParallelCinematicStep::AwakeStep(CinematicManager& manager) {
    ForEachSubStep([&](CinematicStepBase& step) { step.AwakeStep(manager); });
}

void ParallelCinematicStep::RunStep(CinematicManager& manager) {
    ForEachSubStep([&](CinematicStepBase& step) {
        step.MarkStart();
        step.RunStep(manager);
    });
    // From here the routine does the updating and UpdateStep stays idle, so sub-steps are not
    // updated twice a frame.
    if (safeEnd) manager.StartRoutine(SafeEnd(Engine::Handle<CinematicManager>(&manager)));
}

void ParallelCinematicStep::UpdateSubSteps(CinematicManager& manager) {
    ForEachSubStep([&](CinematicStepBase& step) {
        if (!step.IsDone()) step.UpdateStep(manager);
    });
}

void ParallelCinematicStep::UpdateStep(CinematicManager& manager) {
    if (!safeEnd) UpdateSubSteps(manager);
}

void ParallelCinematicStep::EndStep(CinematicManager& manager) {
    ForEachSubStep([&](CinematicStepBase& step) { step.EndStep(manager); });
}

Engine::Routine ParallelCinematicStep::SafeEnd(Engine::Handle<CinematicManager> manager) {
    // Keeps the step alive while its routine runs, even if its owner lets it go.
    const std::shared_ptr<CinematicStepBase> keep = weak_from_this().lock();
    for (;;) {
        // Resolved again after each wait, since the manager may be destroyed between frames.
        CinematicManager* m = manager.Get();
        if (!m) co_return;
        UpdateSubSteps(*m);
        // AllDone is used rather than IsDone: with TriggerOnly the cinematic moves on at once, yet
        // the routine still waits for every sub-step.
        if (AllDone()) {
            EndStep(*m);
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

}  // namespace Brem
