/*
 * Moves its object from the frame's deltaTime: steering or patrol first, then jump and gravity,
 * then a single write of the position.
 */
#include "app/Walker.hpp"

#include <algorithm>

#include "engine/Input.hpp"
#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace App {

using namespace Engine;

void Walker::Start() { renderer_ = GetComponent<SpriteRenderer>(); }

void Walker::Update() {
    const float dt = GetWorld().GetTime().deltaTime;
    Vec3 p = GetTransform().Position();
    const float steer = Input::GetAxis("Horizontal");
    const float dir = steer != 0 ? steer : direction_;
    p.x += dir * speed * dt;
    // Tested by position, not by crossing: a walker let go at x = 10 turns left that same frame.
    if (steer == 0) {
        if (p.x >= maxX) direction_ = -1;
        if (p.x <= minX) direction_ = 1;
    }
    p.x = std::clamp(p.x, -reach, reach);
    const bool grounded = p.y <= groundY;
    if (grounded && Input::GetButtonDown("Jump")) velocityY_ = jumpSpeed;
    // Gravity already acts on the jump's first frame: with dt 0.02, 9 becomes 8.4 before the rise.
    velocityY_ -= gravity * dt;
    p.y = std::max(groundY, p.y + velocityY_ * dt);
    if (p.y <= groundY) velocityY_ = 0;
    GetTransform().SetPosition(p);
    if (renderer_ && dir != 0) renderer_->flipX = dir < 0;
}

}  // namespace App
