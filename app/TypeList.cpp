#include "app/TypeList.hpp"

#include "app/testlevel/TestLevelTypes.hpp"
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
    RegisterTestLevelTypes();
}

}  // namespace App
