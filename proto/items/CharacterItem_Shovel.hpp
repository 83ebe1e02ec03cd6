#pragma once
#include "proto/items/CharacterItem.hpp"

namespace Proto {

/// The shovel: the blade goes down for `actionDuration`, then whatever lies just under the hero
/// is dug. A use while it digs does nothing.
class CharacterItem_Shovel : public CharacterItem {
public:
    static constexpr float kBladeHeight = 0.125f;
    static constexpr float kDigDepth = 1.0f;
    static constexpr float kDigRadius = 0.1f;

    bool digging = false;

    static void Describe(Engine::TypeBuilder<CharacterItem_Shovel>& t);

    /// Sends "Dig" to every collider at the dig point.
    void Dig();

protected:
    void OnUse(const std::any& data) override;
};

}  // namespace Proto
