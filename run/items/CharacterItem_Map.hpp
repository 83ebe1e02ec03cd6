#pragma once
#include "run/items/CharacterItem.hpp"

namespace Brem {

/// The map: while carried, the hint list shows its map section.
class CharacterItem_Map : public CharacterItem {
public:
    void PrepareToSacrifice() override;
    /// The hero loses the map.
    void RemoveItem();

protected:
    void OnStart() override;
};

/// The tetra gem: only carried.
class CharacterItem_TetraGem : public CharacterItem {};

}  // namespace Brem
