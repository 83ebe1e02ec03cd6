#include "presentation/cinematics/CinematicTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "presentation/cinematics/CameraCinematicSteps.hpp"
#include "presentation/cinematics/CinematicArea.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/cinematics/CompositeCinematicSteps.hpp"
#include "presentation/cinematics/GeneralCinematicSteps.hpp"
#include "presentation/cinematics/HeroCinematicSteps.hpp"
#include "presentation/cinematics/InteractableCinematic.hpp"
#include "presentation/cinematics/SkipCinematicButton.hpp"
#include "presentation/cinematics/StoryCinematicSteps.hpp"
#include "presentation/narration/NarrationCinematicSteps.hpp"
#include "presentation/runstart/RunStartTypes.hpp"
#include "run/RunTypes.hpp"

namespace Brem {

void RegisterCinematicTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;
    // The requirement kinds of conditional steps and the trigger areas' base.
    RegisterRunTypes();

    // --- the player and what starts it ---
    TypeRegistry::Component<CinematicManager>("CinematicManager");
    Messages::Register<CinematicManager>("Play", &CinematicManager::Play);
    Messages::Register<CinematicManager>("SkipCinematic", &CinematicManager::SkipCinematic);
    TypeRegistry::Component<CinematicArea, TriggerArea>("CinematicArea");
    Messages::Register<CinematicArea>("OnCinematicFinished", &CinematicArea::OnCinematicFinished);
    TypeRegistry::Component<InteractableCinematic, TriggerArea>("InteractableCinematic");
    Messages::Register<InteractableCinematic>("Interact", &InteractableCinematic::Interact);
    TypeRegistry::Component<SkipCinematicButton, Engine::Button>("SkipCinematicButton");
    Messages::Register<SkipCinematicButton>("TriggerSkipCinematicEvent",
                                            &SkipCinematicButton::TriggerSkipCinematicEvent);

    // --- steps ---
    TypeRegistry::Record<CinematicStepBase>("CinematicStepBase");
    using Base = CinematicStepBase;
    // Composite.
    TypeRegistry::Record<ConditionalCinematicStep, Base>("ConditionalCinematicStep");
    TypeRegistry::Record<IterativeCinematicStep, Base>("IterativeCinematicStep");
    TypeRegistry::Record<ParallelCinematicStep, Base>("ParallelCinematicStep");
    // General.
    TypeRegistry::Record<DisplayChatCinematicStep, Base>("DisplayChatCinematicStep");
    TypeRegistry::Record<ActionDelegateCinematicStep, Base>("ActionDelegateCinematicStep");
    TypeRegistry::Record<DelayCinematicStep, Base>("DelayCinematicStep");
    TypeRegistry::Record<WaitInputCinematicStep, Base>("WaitInputCinematicStep");
    TypeRegistry::Record<EnableComponentCinematicStep, Base>("EnableComponentCinematicStep");
    TypeRegistry::Record<SwitchCinematicStep, Base>("SwitchCinematicStep");
    TypeRegistry::Record<EngineEventCinematicStep, Base>("EngineEventCinematicStep");
    TypeRegistry::Record<PlaySoundCinematicStep, Base>("PlaySoundCinematicStep");
    TypeRegistry::Record<PlayMusicCinematicStep, Base>("PlayMusicCinematicStep");
    TypeRegistry::Record<SwitchMusicCinematicStep, Base>("SwitchMusicCinematicStep");
    TypeRegistry::Record<ScreenShakeCinematicStep, Base>("ScreenShakeCinematicStep");
    TypeRegistry::Record<PunchScaleCinematicStep, Base>("PunchScaleCinematicStep");
    TypeRegistry::Record<VanishTextCinematicStep, Base>("VanishTextCinematicStep");
    TypeRegistry::Record<ShowInteractionCinematicStep, Base>("ShowInteractionCinematicStep");
    TypeRegistry::Record<UnlockOptionalProgressionCinematicStep, Base>("UnlockOptionalProgressionCinematicStep");
    TypeRegistry::Record<MovePlatformCinematicStep, Base>("MovePlatformCinematicStep");
    TypeRegistry::Record<CardGameDevDialogueCinematicStep, Base>("CardGameDevDialogueCinematicStep");
    // Narration.
    TypeRegistry::Record<NarrationOptionsCinematicStep, Base>("NarrationOptionsCinematicStep");
    TypeRegistry::Record<NarrativeCinematiStep, Base>("NarrativeCinematiStep");
    // Camera.
    TypeRegistry::Record<CameraMovementWaypoint>("CameraMovementWaypoint");
    TypeRegistry::Record<CameraMovementCinematicStep, Base>("CameraMovementCinematicStep");
    TypeRegistry::Record<EnableCameraBehavioursCinematicStep, Base>("EnableCameraBehavioursCinematicStep");
    TypeRegistry::Record<SetHeroCameraTargetCinematicStep, Base>("SetHeroCameraTargetCinematicStep");
    TypeRegistry::Record<HeroToTransforCameraPoint, Base>("HeroToTransforCameraPoint");
    TypeRegistry::Record<ReturnCameraToHeroCameraPoint, Base>("ReturnCameraToHeroCameraPoint");
    TypeRegistry::Record<EndCinematicStep, Base>("EndCinematicStep");
    // Hero.
    TypeRegistry::Record<WalkTowardsCinematicStep, Base>("WalkTowardsCinematicStep");
    TypeRegistry::Record<InputCinematicStep, Base>("InputCinematicStep");
    TypeRegistry::Record<MoveHorizontallyToCinematicStep, Base>("MoveHorizontallyToCinematicStep");
    TypeRegistry::Record<TeleportHeroCinematicStep, Base>("TeleportHeroCinematicStep");
    TypeRegistry::Record<HideHeroCinematicStep, Base>("HideHeroCinematicStep");
    TypeRegistry::Record<WaitToGroundCinematicStep, Base>("WaitToGroundCinematicStep");
    TypeRegistry::Record<SurpriseHeroCinematicStep, Base>("SurpriseHeroCinematicStep");
    TypeRegistry::Record<ViriTripOnCinematicStep, Base>("ViriTripOnCinematicStep");
    TypeRegistry::Record<RemoveItemCinematicStep, Base>("RemoveItemCinematicStep");
    TypeRegistry::Record<GivePizzaCinematicStep, Base>("GivePizzaCinematicStep");
    TypeRegistry::Record<SetSkinCinematicStep, Base>("SetSkinCinematicStep");
    // Story set pieces.
    TypeRegistry::Record<MixDarkstoneWithTetragemCinematicStep, Base>("MixDarkstoneWithTetragemCinematicStep");
    TypeRegistry::Record<PutTetraGemInEmblemCinematicStep, Base>("PutTetraGemInEmblemCinematicStep");
    TypeRegistry::Record<ViravEdavaDummyGoBackToHeroCinematicStep, Base>("ViravEdavaDummyGoBackToHeroCinematicStep");
    TypeRegistry::Record<HommingBombCinematicStep, Base>("HommingBombCinematicStep");
    TypeRegistry::Record<DarkestMinionExplosionCinematicStep, Base>("DarkestMinionExplosionCinematicStep");
    TypeRegistry::Record<TransformIntoDarkestMinionCinematicStep, Base>("TransformIntoDarkestMinionCinematicStep");
    TypeRegistry::Record<TornadoOfTimeCinematicStep, Base>("TornadoOfTimeCinematicStep");
    TypeRegistry::Record<PickTreasureCinematicStep, Base>("PickTreasureCinematicStep");
    TypeRegistry::Record<ShotgunDevsStageCinematicStep, Base>("ShotgunDevsStageCinematicStep");
    TypeRegistry::Component<KillOtherViriCinematicAnimationEvents>("KillOtherViriCinematicAnimationEvents");
    Messages::Register<KillOtherViriCinematicAnimationEvents>(
        "TriggerPrincessEnterDialog", &KillOtherViriCinematicAnimationEvents::TriggerPrincessEnterDialog);
    Messages::Register<KillOtherViriCinematicAnimationEvents>("AttackStarted",
                                                              &KillOtherViriCinematicAnimationEvents::AttackStarted);

    // The run's opening and respawn, and the between-runs screen.
    RegisterRunStartTypes();
}

}  // namespace Brem
