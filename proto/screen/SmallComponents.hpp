#pragma once
// Small scene aids of the mini-game: two-frame animators, a spinner, an active-flag follower, the
// screen's opening at start and the camera's full-picture pass.

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "presentation/camera/PostprocessStep.hpp"

namespace Engine {
class ScreenTransition;
class SpriteRenderer;
class UIImage;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

/// Whether a two-frame animation shows its second frame at `seconds` of game time: when
/// round(seconds × speed) is odd (halves rounded to even).
bool SecondFrameAt(double seconds, float speed);

/// Flips the UI image on its object between two frames.
class AnimateImage : public Engine::Component {
public:
    Engine::SpriteRef frame1;
    Engine::SpriteRef frame2;
    float speed = 1;

    static void Describe(Engine::TypeBuilder<AnimateImage>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::UIImage> image_;
};

/// Flips the sprite renderer on its object between two frames.
class AnimateSprite : public Engine::Component {
public:
    Engine::SpriteRef frame1;
    Engine::SpriteRef frame2;
    float speed = 1;

    static void Describe(Engine::TypeBuilder<AnimateSprite>& t);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::SpriteRenderer> sr_;
};

/// Turns its object about the depth axis by `rotationSpeed` degrees every frame.
class RotateContinuously : public Engine::Component {
public:
    float rotationSpeed = 10;

    static void Describe(Engine::TypeBuilder<RotateContinuously>& t);

protected:
    void Update() override;
};

/// Opens the screen of the camera rig's transition on its object when the scene starts.
class FadeAtStart : public Engine::Component {
public:
    Engine::Handle<Engine::ScreenTransition> transition;

    static void Describe(Engine::TypeBuilder<FadeAtStart>& t);

protected:
    void Start() override;
};

/// The mini-game's full-picture pass: after the camera on its object has drawn, its picture is
/// copied through `material`, pixel by pixel (the game's own pass).
class PostprocessStep : public Brem::PostprocessStep {};

}  // namespace Proto
