#include "app/TypeList.hpp"

#include "app/Bob.hpp"
#include "app/Drift.hpp"
#include "app/Walker.hpp"
#include "engine/EngineTypes.hpp"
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
    // Subsystems from low to high; each later one adds its registration call here.
    Brem::Services::Bootstrapper::RegisterBootstrapperTypes();
    Brem::Services::RegisterEventTypes();
    Brem::Services::RegisterSceneTypes();
    Brem::Services::RegisterLocalizationServiceTypes();
    Brem::RegisterUtilTypes();
    RegisterAppTypes();
}

}  // namespace App
