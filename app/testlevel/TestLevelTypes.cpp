#include "app/testlevel/TestLevelTypes.hpp"

#include "app/testlevel/Bob.hpp"
#include "app/testlevel/Drift.hpp"
#include "app/testlevel/Hazard.hpp"
#include "app/testlevel/HazardMob.hpp"
#include "app/testlevel/LetterboxZone.hpp"
#include "app/testlevel/LevelManager.hpp"
#include "app/testlevel/RespawnPoint.hpp"
#include "app/testlevel/RopeSection.hpp"
#include "app/testlevel/ToneSound.hpp"
#include "app/testlevel/TrainingDummy.hpp"
#include "app/testlevel/TreasurePickup.hpp"
#include "app/testlevel/Water.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void RegisterTestLevelTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<Drift>("Drift");
    TypeRegistry::Component<Bob>("Bob");
    TypeRegistry::Component<LetterboxZone>("LetterboxZone");
    // The stand-ins take other names than the kit's own hazard, level manager and respawn point,
    // so that those keep their names in content files.
    TypeRegistry::Component<Hazard>("TestHazard");
    TypeRegistry::Component<TrainingDummy>("TrainingDummy");
    TypeRegistry::Component<RopeSection>("RopeSection");
    TypeRegistry::Component<RespawnPoint>("TestRespawnPoint");
    TypeRegistry::Component<LevelManager>("TestLevelManager");
    TypeRegistry::Component<HazardMob>("HazardMob");
    TypeRegistry::Component<TreasurePickup>("TreasurePickup");
    TypeRegistry::Component<Water>("Water");
    TypeRegistry::Component<ToneSound>("ToneSound");
}

}  // namespace App
