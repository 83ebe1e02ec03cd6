#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Tilemap;
}

namespace Brem {

/// A house of several floors under one cover tilemap (the first tilemap among its children):
/// showing a floor clears the cover's rows above that floor's top, so the hero sees inside.
class HouseLevelManager : public Engine::Component {
public:
    /// Columns of the cover cleared, from the manager's position.
    int width = 11;
    /// The highest row cleared.
    int maxHeight = 12;
    /// The top row kept for each floor.
    std::vector<int> levelHeights{12, 8, 5, 0};
    /// Index into `levelHeights`.
    int currentHouseLevel = 0;

    static void Describe(Engine::TypeBuilder<HouseLevelManager>& t);

    /// Clears the cover's rows from `maxHeight` down to the current floor's top + 1. A floor
    /// index outside `levelHeights` is refused with a warning.
    void DisplayCurrentLevel();
    Engine::Tilemap* coverTilemap() const;
};

}  // namespace Brem
