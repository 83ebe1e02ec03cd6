#pragma once
#include "engine/tween/Tween.hpp"
#include "run/items/CharacterItem.hpp"

namespace Brem {

/// The shovel: used on a dirt cell of the removable tilemap below the hero (a TileCell as the
/// use's data), it digs once and removes that cell's tile.
class CharacterItem_Shovel : public CharacterItem {
public:
    /// A dig animation runs.
    bool digging = false;

protected:
    void OnUse(const std::any& data) override;

private:
    Engine::Sequence dig_;
};

}  // namespace Brem
