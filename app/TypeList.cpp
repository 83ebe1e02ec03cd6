/*
 * Fills the type registry by calling the registration function of one subsystem after another, in
 * a fixed order from the engine up to the test level. It keeps no state and no guard of its own,
 * so a second call runs every registration again and changes nothing only while each callee
 * tolerates repeats. Run calls it once the content folder is found, before the physics settings,
 * the window and the world are set up.
 */
#include "app/TypeList.hpp"

#include "app/testlevel/TestLevelTypes.hpp"
#include "character/CharacterTypes.hpp"
#include "engine/EngineTypes.hpp"
#include "engine/physics/PhysicsRegistration.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/KitTypes.hpp"
#include "menus/MenusTypes.hpp"
#include "skins/mods/SpriteModTypes.hpp"
#include "skins/platform/PlatformTypes.hpp"
#include "skins/streamer/StreamerTypes.hpp"
#include "skins/SkinsTypes.hpp"
#include "proto/ProtoTypes.hpp"
#include "presentation/PresentationTypes.hpp"
#include "presentation/cinematics/CinematicTypes.hpp"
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

// No result is checked here: a registration that throws skips those after it, and the exception
// reaches the handler in main, which ends the program with code 1.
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
    Brem::RegisterPresentationTypes();
    Brem::RegisterNarrationTypes();
    Brem::RegisterCinematicTypes();
    Stridekit::RegisterKitTypes();
    Brem::RegisterWorldTypes();
    Brem::RegisterMenusTypes();
    Brem::RegisterPlatformTypes();
    Brem::RegisterSpriteModTypes();
    Brem::RegisterStreamerTypes();
    Brem::RegisterSkinsTypes();
    Proto::RegisterProtoTypes();
    RegisterTestLevelTypes();
}

}  // namespace App
