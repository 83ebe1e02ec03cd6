#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// A cover made of sprites (a roof, a tree's crown): it fades out while something stands in its
/// trigger volume and back in when it leaves. All its sprites (its own and its children's) share
/// one opacity, the alpha of their colour; they are drawn white. In the super form a cover that
/// has turned see-through stays so.
class SpecialTransparentCover : public Engine::Component, public Engine::ITriggerListener {
public:
    float fadeDuration = 0.35f;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
    bool isOpaque = false;

    static void Describe(Engine::TypeBuilder<SpecialTransparentCover>& t);

    /// The shared opacity of the cover's sprites.
    float Opacity() const { return opacity_; }
    void Show();
    void Hide();

    void OnTriggerStay2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Start() override;

private:
    void SetOpacity(float value);
    void FadeTo(float opacity);

    std::vector<Engine::Handle<Engine::SpriteRenderer>> spriteRenderers_;
    float opacity_ = 1;
    Engine::Tween fade_;
};

}  // namespace Brem
