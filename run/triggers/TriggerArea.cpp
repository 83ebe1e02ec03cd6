/*
 * Filters the physics callbacks of an area by trigger type, waiting time and requirements before
 * calling the virtual actions. Entries and exits stamp `enterTime`, and the stay callback measures
 * its wait from that stamp.
 */
#include "run/triggers/TriggerArea.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Time.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Brem {

void TriggerArea::Describe(Engine::TypeBuilder<TriggerArea>& t) {
    t.Field("areaColor", &TriggerArea::areaColor)
        .Field("triggerRequirements", &TriggerArea::triggerRequirements)
        .Field("triggerType", &TriggerArea::triggerType)
        .Field("stayTime", &TriggerArea::stayTime)
        .Field("fitPosition", &TriggerArea::fitPosition);
}

bool TriggerArea::RequirementsAreMet() {
    bool met = true;
    for (const auto& requirement : triggerRequirements) {
        if (!requirement) {
            // A hole in the list is a content fault: say so once, and never act on it.
            if (!reportedEmptyEntry_) {
                Engine::Console::Error("Trigger area " + Owner().Name() + " has an empty entry in its requirements");
                reportedEmptyEntry_ = true;
            }
            met = false;
            continue;
        }
        // No early return here: later entries are still checked, and a later empty one still gets
        // reported.
        if (!requirement->CheckRequirement()) met = false;
    }
    return met;
}

Engine::Collider2D* TriggerArea::Trigger() {
    if (!trigger_.Get()) trigger_ = GetComponent<Engine::Collider2D>();
    return trigger_.Get();
}

void TriggerArea::OnTriggerEnter2D(Engine::Collider2D& other) {
    // Stamped before the type and requirement tests, because Stay areas need the time as well.
    enterTime = Engine::Time::TimeSinceStart();
    if (triggerType == TriggerType::EnterAndExit && RequirementsAreMet()) OnTriggerEnterAction(other);
}

void TriggerArea::OnTriggerExit2D(Engine::Collider2D& other) {
    enterTime = Engine::Time::TimeSinceStart();
    if (triggerType == TriggerType::EnterAndExit && RequirementsAreMet()) OnTriggerExitAction(other);
}

void TriggerArea::OnTriggerStay2D(Engine::Collider2D& other) {
    if (triggerType != TriggerType::Stay) return;
    // The wait must be exceeded: with `stayTime` 2 and a stamp at 10, a callback at 12 returns and
    // one at 12.5 goes on. The stamp is not renewed afterwards, so the action repeats on later
    // stay callbacks, while another collider entering or leaving restarts the wait for all.
    if (stayTime >= 0 && !(Engine::Time::TimeSinceStart() - enterTime > stayTime)) return;
    if (RequirementsAreMet()) OnTriggerStayAction(other);
}

}  // namespace Brem
