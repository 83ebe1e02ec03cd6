#include "run/RunTypes.hpp"

#include "engine/Messages.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/endings/EndingBehaviour.hpp"
#include "run/endings/EndingData.hpp"
#include "run/endings/EndingPointsManager.hpp"
#include "run/endings/EndingPositionMarker.hpp"
#include "run/endingscene/EndingDirector.hpp"
#include "run/gallery/EndingCellController.hpp"
#include "run/gallery/EndingGridLayoutScaler.hpp"
#include "run/gallery/EndingsGridController.hpp"
#include "run/gallery/GalleryController.hpp"
#include "run/optional/OptionalProgressionComponent.hpp"
#include "run/optional/OptionalProgressionGameplayHint.hpp"
#include "run/optional/OptionalProgressionSet.hpp"
#include "run/progression/KilledDevsProvider.hpp"
#include "run/progression/ProgressionServiceInitializer.hpp"
#include "services/util/DoubleClickEvent.hpp"

namespace Brem {

void RegisterRunTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::Messages;
    using Engine::TypeRegistry;

    TypeRegistry::Record<EndingData>("EndingData");
    TypeRegistry::Component<EndingBehaviour>("EndingBehaviour");
    Messages::Register<EndingBehaviour>("AnimationCompleted", &EndingBehaviour::AnimationCompleted);
    TypeRegistry::Component<EndingPointsManager>("EndingPointsManager");
    TypeRegistry::Component<EndingPositionMarker>("EndingPositionMarker");
    TypeRegistry::Component<EndingDirector>("EndingDirector");
    Messages::Register<EndingDirector>("Initialize", &EndingDirector::Initialize);
    // The gallery's cells carry the double-click detector, and are copied with it.
    RegisterDoubleClickTypes();
    TypeRegistry::Component<GalleryController>("GalleryController");
    Messages::Register<GalleryController>("PlayEnding", &GalleryController::PlayEnding);
    TypeRegistry::Component<EndingsGridController>("EndingsGridController");
    TypeRegistry::Component<EndingCellController, Engine::Selectable>("EndingCellController");
    TypeRegistry::Component<EndingGridLayoutScaler>("EndingGridLayoutScaler");

    TypeRegistry::Record<KilledDevsData>("KilledDevsData");
    TypeRegistry::Component<ProgressionServiceInitializer>("ProgressionServiceInitializer");

    TypeRegistry::Record<OptionalProgressionDataElement>("OptionalProgressionDataElement");
    TypeRegistry::Record<OptionalProgressionData>("OptionalProgressionData");
    TypeRegistry::Asset<OptionalProgressionSet>("OptionalProgressionSet");
    TypeRegistry::Asset<CommonOptionalProgressionData, OptionalProgressionSet>("CommonOptionalProgressionData");
    TypeRegistry::Asset<GenericOptionalProressionData, CommonOptionalProgressionData>("GenericOptionalProressionData");
    TypeRegistry::Asset<DarkTowerOptionalProgressionData, CommonOptionalProgressionData>(
        "DarkTowerOptionalProgressionData");
    TypeRegistry::Asset<LegacyOptionalProgressionData, OptionalProgressionSet>("LegacyOptionalProgressionData");
    TypeRegistry::Asset<PrototypeEndingsOptionalProgression, OptionalProgressionSet>(
        "PrototypeEndingsOptionalProgression");

    TypeRegistry::Component<OptionalProgressionComponent>("OptionalProgressionComponent");
    TypeRegistry::Component<GenericOptionalProgressionComponent, OptionalProgressionComponent>(
        "GenericOptionalProgressionComponent");
    Messages::Register<OptionalProgressionComponent>("Unlock", &OptionalProgressionComponent::Unlock);
    Messages::Register<GenericOptionalProgressionComponent>("TriggerUnlock",
                                                            &GenericOptionalProgressionComponent::TriggerUnlock);
    TypeRegistry::Component<OptionalProgressionGameplayHint>("OptionalProgressionGameplayHint");
}

}  // namespace Brem
