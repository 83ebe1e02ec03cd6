#pragma once
#include "run/items/CharacterItem.hpp"

namespace Engine {
class Animator;
}

namespace Brem {

/// The chicken flaps while the hero falls and slows the fall: the character's falling speed limit
/// is scaled by `chickenFloatingFactor` then.
class CharacterItem_Chicken : public CharacterItem {
public:
    /// The flapping follows the hero's movement of this frame.
    static constexpr int ExecutionOrder = 10;
    static constexpr const char* FlappingParameter = "IsFlapping";

    float chickenFloatingFactor = 0.5f;
    /// The character's limit when the item started.
    float originalTerminalVelocity = 0;

    static void Describe(Engine::TypeBuilder<CharacterItem_Chicken>& t);

    bool Flapping() const { return flapping_; }

protected:
    void OnStart() override;
    void Update() override;
    /// A chicken that goes leaves the hero's fall as it found it.
    void OnDestroy() override;

private:
    Engine::Handle<Engine::Animator> animator_;
    bool started_ = false;
    bool flapping_ = false;
};

}  // namespace Brem
