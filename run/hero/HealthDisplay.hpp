#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class CanvasGroup;
}

namespace Stridekit {
class CharacterHealth;
}

namespace Brem {

/// The row of hearts that pops up above a character (the hero, or an enemy) when its health
/// changes and fades away again. Its first child holds one heart per health point, in order.
class HealthDisplay : public Engine::Component {
public:
    /// Follows the owner's facing after every frame's moves.
    static constexpr int ExecutionOrder = 0;

    Engine::Handle<Stridekit::CharacterHealth> characterHealth;
    /// The enemy the display belongs to; none for the hero.
    Engine::Handle<Engine::Component> enemy;

    static void Describe(Engine::TypeBuilder<HealthDisplay>& t);

    /// Shows the health as it is now (not in the super form, whose hearts do not change).
    void HealthChanged();
    /// Shows `value` hearts at full alpha, then fades them out after a second.
    void SetHealth(int value);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::CanvasGroup> canvasGroup_;
    Engine::Tween tweener_;
    int healed_ = -1;
    int damaged_ = -1;
};

}  // namespace Brem
