#pragma once
#include "engine/Component.hpp"

namespace Engine {
class SpriteRenderer;
}

namespace App {

/// The test level's stand-in hero until the character engine moves the player: it patrols
/// between `minX` and `maxX` on the ground line; the "Horizontal" axis (arrows, A/D) steers it
/// instead and the "Jump" button (space) hops. It faces the way it walks by flipping the sprite
/// on its object.
class Walker : public Engine::Component {
public:
    float minX = -8, maxX = 4;
    float speed = 3;
    float groundY = -8;
    /// How far it may be steered from the centre of the level, either way.
    float reach = 19;
    float jumpSpeed = 9;
    float gravity = 30;

    /// +1 walking right, -1 left.
    float Direction() const { return direction_; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::SpriteRenderer* renderer_ = nullptr;
    float direction_ = 1;
    float velocityY_ = 0;
};

}  // namespace App
