/*
 * Registers seven of the test level's component types with the engine's type registry, each under
 * a string equal to its class name. The string is written out separately from the template
 * argument, so renaming a class does not change its registered name.
 */
#include "app/testlevel/TestLevelTypes.hpp"

#include "app/testlevel/Bob.hpp"
#include "app/testlevel/Drift.hpp"
#include "app/testlevel/LetterboxZone.hpp"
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
    TypeRegistry::Component<TrainingDummy>("TrainingDummy");
    TypeRegistry::Component<TreasurePickup>("TreasurePickup");
    // The kit HUD's item counter in the test level counts from this stand-in inventory.
    TypeRegistry::Component<Water>("Water");
    TypeRegistry::Component<ToneSound>("ToneSound");
}

}  // namespace App
