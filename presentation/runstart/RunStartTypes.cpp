/*
 * Enters the run-start components, the narration step and their by-name messages into the engine's
 * registries.
 */
#include "presentation/runstart/RunStartTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "presentation/cinematics/CinematicStepBase.hpp"
#include "presentation/runstart/InitialCinematicReferences.hpp"
#include "presentation/runstart/RespawnCinematicBehaviour.hpp"
#include "presentation/runstart/ViriAwakenCinematicStep.hpp"
#include "presentation/runstart/WhistleOfTimeCinematicDirector.hpp"

namespace Brem {

void RegisterRunStartTypes() {
    // The flag makes later calls return at once, so the function may be called from several places
    // without registering a type twice.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;

    TypeRegistry::Component<InitialCinematicReferences>("InitialCinematicReferences");
    Messages::Register<InitialCinematicReferences>("CancelEndingCounter",
                                                   &InitialCinematicReferences::CancelEndingCounter);
    Messages::Register<InitialCinematicReferences>("DisableComponent", &InitialCinematicReferences::DisableComponent);
    TypeRegistry::Component<RespawnCinematicBehaviour>("RespawnCinematicBehaviour");
    // The step goes in as a record with its base type, since it derives from CinematicStepBase and
    // not from Engine::Component.
    TypeRegistry::Record<ViriAwakenCinematicStep, CinematicStepBase>("ViriAwakenCinematicStep");
    TypeRegistry::Component<WhistleOfTimeCinematicDirector>("WhistleOfTimeCinematicDirector");
    // The string is the key callers use; renaming the method in C++ leaves that key as it is.
    Messages::Register<WhistleOfTimeCinematicDirector>("Initialize", &WhistleOfTimeCinematicDirector::Initialize);
}

}  // namespace Brem
