/*
 * Moves by frame time and subtracts the full width when wrapping, which keeps any overshoot.
 */
#include "app/Drift.hpp"

#include "engine/World.hpp"

namespace App {

void Drift::Update() {
    Engine::Vec3 p = GetTransform().LocalPosition();
    p.x += speed * GetWorld().GetTime().deltaTime;
    if (p.x > wrapAt) p.x -= 2 * wrapAt;
    GetTransform().SetLocalPosition(p);
}

}  // namespace App
