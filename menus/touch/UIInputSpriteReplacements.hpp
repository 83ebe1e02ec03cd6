#pragma once
// Small companions that show the pressed or released picture of a touch control.

#include "character/input/TouchButton.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class SpriteRenderer;
class UIImage;
}  // namespace Engine

namespace Stridekit {
class TwoButtonTouchAxis;
}

namespace Brem {

class UIInputAxis;
class UIInputButton;

/// Shows `down` while its on-screen button is pressed and `up` otherwise.
class UIInputButtonSpriteReplacement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputButtonSpriteReplacement>& t);
    Engine::Handle<UIInputButton> button;
    Engine::SpriteRef down;
    Engine::SpriteRef up;
    void ReplaceSprite(const Engine::SpriteRef& sprite);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UIImage> image_;
    EventToken token_ = 0;
};

/// Shows the picture of the on-screen stick's direction.
class UIInputAxisSpriteReplacement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UIInputAxisSpriteReplacement>& t);
    Engine::Handle<UIInputAxis> axis;
    Engine::SpriteRef neutral;
    Engine::SpriteRef positive;
    Engine::SpriteRef negative;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Handle<Engine::UIImage> image_;
    EventToken token_ = 0;
};

/// A world-space touch button that shows `down` while pressed and `up` once released.
class TouchButtonSpriteReplacement : public Stridekit::TouchButton {
public:
    static void Describe(Engine::TypeBuilder<TouchButtonSpriteReplacement>& t);
    Engine::SpriteRef down;
    Engine::SpriteRef up;
    void Released() override { ReplaceSprite(up); }
    void Pressed() override { ReplaceSprite(down); }
    void ReplaceSprite(const Engine::SpriteRef& sprite);

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
};

/// Shows the picture of a world-space touch axis's direction whenever it changes.
class TouchAxisSpriteReplacement : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TouchAxisSpriteReplacement>& t);
    Engine::SpriteRef neutral;
    Engine::SpriteRef positive;
    Engine::SpriteRef negative;

protected:
    void Awake() override;
    void Update() override;

private:
    float previousAxisValue_ = 0;
    Engine::Handle<Stridekit::TwoButtonTouchAxis> touchAxis_;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
};

}  // namespace Brem
