#pragma once
#include "engine/Component.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// Marks where in the level an ending happens, for the pointers of the hint list, the compass
/// and the minimap. An ending with no fixed place sets `undefindedPosition`: nothing points at it.
class EndingPositionMarker : public Engine::Component {
public:
    bool undefindedPosition = false;
    EndingTypes endingType = EndingTypes::None;

    /// The markers sit under the level's ending points in ending-value order: the ending becomes
    /// the marker's place among its siblings plus one.
    void UpdateEndingType() { endingType = static_cast<EndingTypes>(GetTransform().GetSiblingIndex() + 1); }

    static void Describe(Engine::TypeBuilder<EndingPositionMarker>& t) {
        t.Field("undefindedPosition", &EndingPositionMarker::undefindedPosition)
            .Field("endingType", &EndingPositionMarker::endingType);
    }
};

}  // namespace Brem
