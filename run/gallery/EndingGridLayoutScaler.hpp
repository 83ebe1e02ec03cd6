#pragma once
#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace Brem {

/// Keeps the gallery's cells square: every frame their side is the width of the grid's parent
/// divided by the grid's column count, less the grid's vertical spacing.
class EndingGridLayoutScaler : public Engine::Component {
public:
    Engine::Handle<Engine::GridLayoutGroup> gridLayout;

    static void Describe(Engine::TypeBuilder<EndingGridLayoutScaler>& t) {
        t.Field("gridLayout", &EndingGridLayoutScaler::gridLayout);
    }

protected:
    void Update() override;
};

}  // namespace Brem
