/*
 * Registers the shadow's colour, distance and alpha switch by name for serialization; no drawing
 * is done here.
 */
#include "engine/ui/Shadow.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void Shadow::Describe(TypeBuilder<Shadow>& t) {
    t.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

}  // namespace Engine
