#include "app/TypeList.hpp"

#include "app/Bob.hpp"
#include "app/Breakable.hpp"
#include "app/Drift.hpp"
#include "app/FirstScreenStart.hpp"
#include "app/GalleryMenuStandIn.hpp"
#include "app/Hazard.hpp"
#include "app/HazardMob.hpp"
#include "app/LetterboxZone.hpp"
#include "app/LevelManager.hpp"
#include "app/LevelRupee.hpp"
#include "app/LoadingScreenStandIn.hpp"
#include "app/RespawnPoint.hpp"
#include "app/SuperFormShrine.hpp"
#include "app/TestInventory.hpp"
#include "app/ToneSound.hpp"
#include "app/TrainingDummy.hpp"
#include "app/TreasurePickup.hpp"
#include "app/Water.hpp"
#include "character/CharacterTypes.hpp"
#include "character/animation/AnimationBridgeTypes.hpp"
#include "character/attacks/AttackTypes.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/input/RemapInputWrapper.hpp"
#include "character/input/TouchInputTypes.hpp"
#include "character/movements/MovementImplementationTypes.hpp"
#include "character/movements/PhysicsGroundMovementTypes.hpp"
#include "character/movements/SpecialMovementTypes.hpp"
#include "character/movements/SwimmingTypes.hpp"
#include "character/movements/WallAndClimbMovementTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/Messages.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/KitTypes.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/narration/NarrationTypes.hpp"
#include "run/RunTypes.hpp"
#include "services/container/Data.hpp"
#include "services/database/DatabaseTypes.hpp"
#include "services/events/EventBindings.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/scenes/SceneModel.hpp"
#include "services/util/UtilTypes.hpp"
#include "world/WorldTypes.hpp"

namespace App {

void RegisterAppTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Drift>("Drift").Field("speed", &Drift::speed).Field("wrapAt", &Drift::wrapAt);
    TypeRegistry::Component<Bob>("Bob").Field("height", &Bob::height).Field("rate", &Bob::rate);
    TypeRegistry::Component<LetterboxZone>("LetterboxZone");
    TypeRegistry::Component<Hazard>("TestHazard").Field("amount", &Hazard::amount).Field("damageType", &Hazard::damageType);
    TypeRegistry::Component<TrainingDummy>("TrainingDummy")
        .Field("reactionTime", &TrainingDummy::reactionTime)
        .Field("lean", &TrainingDummy::lean);
    TypeRegistry::Component<RespawnPoint>("TestRespawnPoint").Field("isDefault", &RespawnPoint::isDefault);
    TypeRegistry::Component<LevelManager>("TestLevelManager");
    TypeRegistry::Component<HazardMob>("HazardMob");
    TypeRegistry::Component<TreasurePickup>("TreasurePickup").Field("item", &TreasurePickup::item);
    // The level objects the hero's items act on.
    TypeRegistry::Component<Breakable>("TestBreakable").Field("toughness", &Breakable::toughness);
    Engine::Messages::Register<Breakable>("OnDamage", &Breakable::OnDamage);
    Engine::Messages::Register<Breakable>("Break", &Breakable::Break);
    TypeRegistry::Component<LevelRupee>("TestRupee");
    TypeRegistry::Component<SuperFormShrine>("TestSuperFormShrine").Field("darkLord", &SuperFormShrine::darkLord);
    TypeRegistry::Component<Water>("Water")
        .Field("submergedDepth", &Water::submergedDepth)
        .Field("surfaceHeadroom", &Water::surfaceHeadroom);
    TypeRegistry::Component<ToneSound>("ToneSound")
        .Field("hertz", &ToneSound::hertz)
        .Field("endHertz", &ToneSound::endHertz)
        .Field("seconds", &ToneSound::seconds)
        .Field("volume", &ToneSound::volume);
    TypeRegistry::Component<FirstScreenStart>("FirstScreenStart");
    TypeRegistry::Component<LoadingScreenStandIn>("LoadingScreenStandIn");
    TypeRegistry::Component<GalleryMenuStandIn>("GalleryMenuStandIn");
    // The kit HUD's item counter in the test level counts from this stand-in inventory.
    TypeRegistry::Component<TestInventory>("TestInventory")
        .Field("counts", &TestInventory::counts)
        .Field("maxima", &TestInventory::maxima);
    // The character engine's source over the input map, which its own registration does not
    // name yet: the hero reads the game's key and controller bindings through it.
    using Stridekit::Wrappers::RemapInputWrapper;
    TypeRegistry::Component<RemapInputWrapper>("RemapInputWrapper")
        .Field("playerId", &RemapInputWrapper::playerId)
        .Field("horizontalAxisName", &RemapInputWrapper::horizontalAxisName)
        .Field("horizontalAxisAltName", &RemapInputWrapper::horizontalAxisAltName)
        .Field("verticalAxisName", &RemapInputWrapper::verticalAxisName)
        .Field("verticalAxisAltName", &RemapInputWrapper::verticalAxisAltName)
        .Field("jumpButtonName", &RemapInputWrapper::jumpButtonName)
        .Field("runButtonName", &RemapInputWrapper::runButtonName)
        .Field("pauseButtonName", &RemapInputWrapper::pauseButtonName)
        .Field("actionButtonNames", &RemapInputWrapper::actionButtonNames);
}

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Engine::RegisterPhysicsTypes();
    // Subsystems from low to high; each later one adds its registration call here.
    Brem::Services::Bootstrapper::RegisterBootstrapperTypes();
    Brem::Services::RegisterEventTypes();
    Brem::Services::RegisterDatabaseTypes();
    Brem::Services::RegisterSceneTypes();
    Brem::Services::RegisterLocalizationServiceTypes();
    Brem::RegisterUtilTypes();
    Stridekit::RegisterCharacterTypes();
    Stridekit::RegisterTouchInputTypes();
    Stridekit::RegisterMovementImplementationTypes();
    Stridekit::RegisterPhysicsGroundMovementTypes();
    Stridekit::RegisterSwimmingTypes();
    Stridekit::RegisterSpecialMovementTypes();
    Stridekit::RegisterWallAndClimbMovementTypes();
    Stridekit::RegisterHealthTypes();
    Stridekit::RegisterAttackTypes();
    Stridekit::RegisterAnimationBridgeTypes();
    Brem::RegisterRunTypes();
    Brem::RegisterPresentationTypes();
    Brem::RegisterNarrationTypes();
    Stridekit::RegisterKitTypes();
    Brem::RegisterWorldTypes();
    RegisterAppTypes();
}

}  // namespace App
