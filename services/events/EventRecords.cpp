/*
 * Supplies the shared footer-less narration and describes to the type registry the record fields
 * that scenes can set.
 */
#include "services/events/EventRecords.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem::Services {

const std::shared_ptr<INarrrationInteraction>& E_Narrate::SharedOnlyNarration() {
    // One object can serve every narration because OnlyNarration holds no state. The static is
    // built once, even when first calls come from several threads.
    static const std::shared_ptr<INarrrationInteraction> shared = std::make_shared<OnlyNarration>();
    return shared;
}

void NarrationInteractionData::Describe(Engine::TypeBuilder<NarrationInteractionData>& t) {
    t.Field("textKey", &NarrationInteractionData::textKey)
        .Field("prefix", &NarrationInteractionData::prefix)
        .Field("suffix", &NarrationInteractionData::suffix)
        .Field("onSubmit", &NarrationInteractionData::onSubmit);
}

void E_CameraShake::Describe(Engine::TypeBuilder<E_CameraShake>& t) {
    t.Field("shakePreset", &E_CameraShake::shakePreset);
}

}  // namespace Brem::Services
