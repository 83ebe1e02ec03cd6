#pragma once
#include <memory>

#include "run/items/CharacterItem.hpp"

namespace Brem {

/// The bomb, used while the hero touches a boulder: a bomb made from `bombTemplate` is placed at
/// the hero, and no other for five seconds. The placed bomb explodes by itself.
class CharacterItem_Bomb : public CharacterItem {
public:
    static constexpr float PlacementLock = 5;

    std::shared_ptr<Engine::ObjectTemplate> bombTemplate;
    /// A bomb is out.
    bool bombPlaced = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Bomb>& t);

protected:
    void OnUse(const std::any& data) override;
};

}  // namespace Brem
