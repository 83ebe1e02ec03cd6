#include "proto/ProtoTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/flow/LoadPrototypeScene.hpp"
#include "proto/flow/PlayProtoButton.hpp"
#include "proto/flow/ProtoLoadingDirector.hpp"
#include "proto/menus/MainMenuOptions.hpp"
#include "proto/menus/PauseActivator.hpp"
#include "proto/menus/PauseController.hpp"

namespace Proto {

void RegisterProtoTypes() {
    using Engine::TypeRegistry;

    // Flow.
    TypeRegistry::Component<ProtoLoadingDirector>("ProtoLoadingDirector");
    TypeRegistry::Component<LoadPrototypeScene>("LoadPrototypeScene");
    TypeRegistry::Component<PlayProtoButton>("PlayProtoButton");
    Engine::Messages::Register<PlayProtoButton>("PlayProto", &PlayProtoButton::PlayProto);

    // Menus and pause.
    TypeRegistry::Component<MainMenuOptions>("Proto.MainMenuOptions");
    TypeRegistry::Component<PauseController>("Proto.PauseController");
    TypeRegistry::Component<PauseActivator>("Proto.PauseActivator");
    Engine::Messages::Register<MainMenuOptions>("Play", &MainMenuOptions::Play);
    Engine::Messages::Register<MainMenuOptions>("Exit", &MainMenuOptions::Exit);
    Engine::Messages::Register<PauseController>("Continue", &PauseController::Continue);
    Engine::Messages::Register<PauseController>("DisplayOptions", &PauseController::DisplayOptions);
    Engine::Messages::Register<PauseController>("ResetProto", &PauseController::ResetProto);
}

}  // namespace Proto
