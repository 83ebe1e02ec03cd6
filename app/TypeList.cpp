#include "app/TypeList.hpp"

#include "app/Bob.hpp"
#include "app/CameraFollow.hpp"
#include "app/Drift.hpp"
#include "app/Hazard.hpp"
#include "app/LevelManager.hpp"
#include "app/Parallax.hpp"
#include "app/RespawnPoint.hpp"
#include "app/RopeSection.hpp"
#include "app/ToneSound.hpp"
#include "app/TrainingDummy.hpp"
#include "app/Water.hpp"
#include "character/CharacterTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/KitTypes.hpp"
#include "run/RunTypes.hpp"
#include "services/container/Data.hpp"
#include "services/database/DatabaseTypes.hpp"
#include "services/events/EventBindings.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/scenes/SceneModel.hpp"
#include "services/util/UtilTypes.hpp"

namespace App {

void RegisterAppTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Drift>("Drift");
    TypeRegistry::Component<Bob>("Bob");
    TypeRegistry::Component<CameraFollow>("CameraFollow");
    TypeRegistry::Component<Parallax>("Parallax");
    TypeRegistry::Component<Hazard>("Hazard");
    TypeRegistry::Component<TrainingDummy>("TrainingDummy");
    TypeRegistry::Component<RopeSection>("RopeSection");
    TypeRegistry::Component<RespawnPoint>("TestRespawnPoint");
    TypeRegistry::Component<LevelManager>("TestLevelManager");
    TypeRegistry::Component<Water>("Water");
    TypeRegistry::Component<ToneSound>("ToneSound");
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
    Brem::RegisterRunTypes();
    Stridekit::RegisterKitTypes();
    RegisterAppTypes();
}

}  // namespace App
