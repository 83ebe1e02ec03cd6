#pragma once
#include <array>

#include "engine/Component.hpp"
#include "engine/EnumNames.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/events/EventRecords.hpp"

namespace Brem {

/// Adopts the objects that an E_PlaceChild of its id hands over, at the sibling place asked for.
class EventDirectedChildManager : public Engine::Component {
public:
    Services::ChildManagerIDs id = Services::ChildManagerIDs::UICanvas;

    static void Describe(Engine::TypeBuilder<EventDirectedChildManager>& t);

    void OnPlaceChild(const Services::E_PlaceChild& e);

protected:
    void Awake() override;
};

}  // namespace Brem
