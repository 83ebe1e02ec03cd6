#include "proto/ProtoTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "proto/flow/LoadPrototypeScene.hpp"
#include "proto/flow/PlayProtoButton.hpp"
#include "proto/flow/ProtoLoadingDirector.hpp"
#include "proto/menus/MainMenuOptions.hpp"
#include "proto/menus/PauseActivator.hpp"
#include "proto/menus/PauseController.hpp"
#include "proto/screen/ChatManager.hpp"
#include "proto/screen/DisplayChat.hpp"
#include "proto/screen/DisplayControlsChat.hpp"
#include "proto/screen/EditingAids.hpp"
#include "proto/screen/GamePanel.hpp"
#include "proto/screen/MultiPlatformResolutionManager.hpp"
#include "proto/screen/RoundedCorners.hpp"
#include "proto/screen/SmallComponents.hpp"
#include "proto/screen/TreasureTextManager.hpp"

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

    // Text and screen. Several share a short name with a type of the main game, so every one
    // carries the mini-game's prefix.
    TypeRegistry::Component<ChatManager>("Proto.ChatManager");
    TypeRegistry::Component<DisplayChat>("Proto.DisplayChat");
    TypeRegistry::Component<DisplayControlsChat, DisplayChat>("Proto.DisplayControlsChat");
    TypeRegistry::Component<TreasureTextManager>("Proto.TreasureTextManager");
    TypeRegistry::Component<GamePanel>("Proto.GamePanel");
    TypeRegistry::Component<MultiPlatformResolutionManager>("Proto.MultiPlatformResolutionManager");
    TypeRegistry::Component<AnimateImage>("Proto.AnimateImage");
    TypeRegistry::Component<AnimateSprite>("Proto.AnimateSprite");
    TypeRegistry::Component<RotateContinuously>("Proto.RotateContinuously");
    TypeRegistry::Component<ActiveDependency>("Proto.ActiveDependency");
    TypeRegistry::Component<FadeAtStart>("Proto.FadeAtStart");
    TypeRegistry::Component<PostprocessStep, Brem::PostprocessStep>("Proto.PostprocessStep");
    TypeRegistry::Component<RoundedCorners>("Proto.RoundedCorners");
    Engine::Messages::Register<RoundedCorners>("GetIDAndSetImage", &RoundedCorners::GetIDAndSetImage);
    TypeRegistry::Component<PixelPositionFixer>("Proto.PixelPositionFixer");
    TypeRegistry::Component<RoomFixer>("Proto.RoomFixer");
    TypeRegistry::Component<DebugSpawnPoint>("Proto.DebugSpawnPoint");
    TypeRegistry::Component<PrototypeInitializerOnEditor>("Proto.PrototypeInitializerOnEditor");
}

}  // namespace Proto
