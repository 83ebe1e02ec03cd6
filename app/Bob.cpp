/*
 * Sets the position from the world clock and the point saved in Start, so frame steps never
 * accumulate.
 */
#include "app/Bob.hpp"

#include <cmath>

#include "engine/World.hpp"

namespace App {

void Bob::Start() { origin_ = GetTransform().Position(); }

void Bob::Update() {
    const float t = static_cast<float>(GetWorld().GetTime().time);
    GetTransform().SetPosition(origin_ + Engine::Vec3(0, height * std::sin(t * rate), 0));
}

}  // namespace App
