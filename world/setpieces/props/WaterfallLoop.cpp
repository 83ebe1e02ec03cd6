/*
 * Moves the local position by speed and wraps it relative to the point that Start records before
 * the first Update.
 */
#include "world/setpieces/props/WaterfallLoop.hpp"

#include <cmath>

#include "engine/Time.hpp"
#include "engine/Transform.hpp"

namespace Brem {

void WaterfallLoop::Start() { startPosition = GetTransform().LocalPosition(); }

void WaterfallLoop::Update() {
    Engine::Vec3 p = GetTransform().LocalPosition() + speed * Engine::Time::DeltaTime();
    const Engine::Vec3 travelled = p - startPosition;
    const float distance = std::sqrt(travelled.x * travelled.x + travelled.y * travelled.y + travelled.z * travelled.z);
    const float length = std::sqrt(speed.x * speed.x + speed.y * speed.y + speed.z * speed.z);
    // At the defaults, 5.1 below the start becomes 0.1 below. The length test avoids dividing by
    // zero.
    if (distance > loopDistance && length > 0) p = p - speed * (loopDistance / length);
    GetTransform().SetLocalPosition(p);
}

}  // namespace Brem
