/*
 * Adds one condition to the base crouch: with crouchStartMustBeDown set, only a fresh press may
 * begin it. Init reads that flag from the data after the base's entries.
 */
#include "character/movements/GroundMovement_CrouchNoCrawl.hpp"

#include "character/core/Character.hpp"
#include "engine/Console.hpp"

namespace Stridekit {

const MovementInfo& GroundMovement_CrouchNoCrawl::Info() {
    static const MovementInfo info("Crouch/Digital No Crawl", "Crouch without moving.");
    return info;
}

Movement* GroundMovement_CrouchNoCrawl::Init(Character& c, const MovementData& data) {
    AssignReferences(c);
    if (ReadCrouchData(data)) {
        // The flag sits at index 5, so at least six entries are needed; with five it keeps its
        // previous value and an error is logged.
        if (data.size() > static_cast<size_t>(CrouchStartMustBeDownIndex))
            crouchStartMustBeDown = data[CrouchStartMustBeDownIndex].boolValue;
        else Engine::Console::Error("No crouch start must be down value has been set.");
    }
    BindParts();
    return this;
}

bool GroundMovement_CrouchNoCrawl::WantsGroundControl() {
    if (!GroundMovement_Crouch::WantsGroundControl()) return false;
    // An active crouch skips the fresh-press test, which would otherwise end it while the input is
    // merely held.
    if (!crouchStartMustBeDown || character->ActiveMovement() == this) return true;
    return CrouchInputStarted();
}

}  // namespace Stridekit
