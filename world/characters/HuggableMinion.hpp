#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/contracts/WorldServices.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// A minion of the level that the hero's hug item can hug; a hug may end the run.
class HuggableMinion : public Engine::Component, public Services::IHuggable {
public:
    /// Launched when the minion is hugged.
    EndingTypes hugEndingType = EndingTypes::None;

    static void Describe(Engine::TypeBuilder<HuggableMinion>& t) {
        t.Field("hugEndingType", &HuggableMinion::hugEndingType);
    }

    Engine::SceneObject* HugTarget() override { return &Owner(); }
    void Hug() override;
    bool IsHugEnabled() override { return true; }
    bool CanPassObstacles() override { return false; }
};

}  // namespace Brem
