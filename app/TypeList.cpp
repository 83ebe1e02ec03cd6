#include "app/TypeList.hpp"

#include "app/Bob.hpp"
#include "app/Drift.hpp"
#include "app/Walker.hpp"
#include "character/CharacterTypes.hpp"
#include "character/animation/AnimationBridgeTypes.hpp"
#include "character/health/HealthTypes.hpp"
#include "character/input/TouchInputTypes.hpp"
#include "character/movements/MovementImplementationTypes.hpp"
#include "character/movements/PhysicsGroundMovementTypes.hpp"
#include "character/movements/SwimmingTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Data.hpp"
#include "services/events/EventBindings.hpp"
#include "services/localization/GlobalLocalizationParameters.hpp"
#include "services/scenes/SceneModel.hpp"
#include "services/util/UtilTypes.hpp"

namespace App {

void RegisterAppTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Walker>("Walker")
        .Field("minX", &Walker::minX)
        .Field("maxX", &Walker::maxX)
        .Field("speed", &Walker::speed)
        .Field("groundY", &Walker::groundY)
        .Field("reach", &Walker::reach)
        .Field("jumpSpeed", &Walker::jumpSpeed)
        .Field("gravity", &Walker::gravity);
    TypeRegistry::Component<Drift>("Drift").Field("speed", &Drift::speed).Field("wrapAt", &Drift::wrapAt);
    TypeRegistry::Component<Bob>("Bob").Field("height", &Bob::height).Field("rate", &Bob::rate);
}

void RegisterAllTypes() {
    Engine::RegisterEngineTypes();
    Engine::RegisterPhysicsTypes();
    // Subsystems from low to high; each later one adds its registration call here.
    Brem::Services::Bootstrapper::RegisterBootstrapperTypes();
    Brem::Services::RegisterEventTypes();
    Brem::Services::RegisterSceneTypes();
    Brem::Services::RegisterLocalizationServiceTypes();
    Brem::RegisterUtilTypes();
    Stridekit::RegisterCharacterTypes();
    Stridekit::RegisterTouchInputTypes();
    Stridekit::RegisterMovementImplementationTypes();
    Stridekit::RegisterPhysicsGroundMovementTypes();
    Stridekit::RegisterSwimmingTypes();
    Stridekit::RegisterHealthTypes();
    Stridekit::RegisterAnimationBridgeTypes();
    RegisterAppTypes();
}

}  // namespace App
