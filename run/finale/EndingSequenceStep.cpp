/*
 * Binds a string key to each member of the journey's three records, for the type registry. A step
 * holds lists of the pan and zoom records, which are described here too.
 */
#include "run/finale/EndingSequenceStep.hpp"

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void PanSecuenceStep::Describe(Engine::TypeBuilder<PanSecuenceStep>& t) {
    t.Field("path", &PanSecuenceStep::path).Field("time", &PanSecuenceStep::time).Field("ease", &PanSecuenceStep::ease);
}

void ZoomSecuenceStep::Describe(Engine::TypeBuilder<ZoomSecuenceStep>& t) {
    t.Field("target", &ZoomSecuenceStep::target)
        .Field("time", &ZoomSecuenceStep::time)
        .Field("ease", &ZoomSecuenceStep::ease);
}

void EndingSequenceStep::Describe(Engine::TypeBuilder<EndingSequenceStep>& t) {
    // The key is separate from the member: renaming a member can leave its string alone, while
    // editing the string changes the registered key. Defaults come from the member initialisers,
    // not from here, so a fresh step lasts one second and keeps the current zoom.
    t.Field("active", &EndingSequenceStep::active)
        .Field("seqTime", &EndingSequenceStep::seqTime)
        .Field("setDarkBg", &EndingSequenceStep::setDarkBg)
        .Field("seqTarget", &EndingSequenceStep::seqTarget)
        .Field("seqZoom", &EndingSequenceStep::seqZoom)
        .Field("narrations", &EndingSequenceStep::narrations)
        .Field("narrationVariant", &EndingSequenceStep::narrationVariant)
        .Field("panDelay", &EndingSequenceStep::panDelay)
        .Field("panningTo", &EndingSequenceStep::panningTo)
        .Field("zoomDelay", &EndingSequenceStep::zoomDelay)
        .Field("zoomTo", &EndingSequenceStep::zoomTo)
        .Field("useNarrativeMessage", &EndingSequenceStep::useNarrativeMessage)
        .Field("narrativeTime", &EndingSequenceStep::narrativeTime)
        .Field("narrativeMessage", &EndingSequenceStep::narrativeMessage);
}

}  // namespace Brem
