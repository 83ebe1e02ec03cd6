#pragma once
#include "engine/Component.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem::Services {

/// The hints page of the pause menu, as the items that point at endings read it (one per scene).
class IHintList {
public:
    virtual ~IHintList() = default;
    static IHintList* Instance() { return SceneSingleton<IHintList>::Instance(); }
    /// The position marker of the marked hint's ending (an EndingPositionMarker), or nullptr.
    virtual Engine::Component* CurrentMarker() const = 0;
};

}  // namespace Brem::Services
