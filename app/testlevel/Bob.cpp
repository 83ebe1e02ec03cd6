/*
 * Places the object on a sine of world time around the position Start stored, so frames add no
 * drift.
 */
#include "app/testlevel/Bob.hpp"

#include <cmath>

#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace App {

void Bob::Start() { origin_ = GetTransform().Position(); }

void Bob::Update() {
    const float t = static_cast<float>(GetWorld().GetTime().time);
    // At rate 3 one full bob takes about 2.1 seconds.
    GetTransform().SetPosition(origin_ + Engine::Vec3(0, height * std::sin(t * rate), 0));
}

void Bob::Describe(Engine::TypeBuilder<Bob>& t) { t.Field("height", &Bob::height).Field("rate", &Bob::rate); }

}  // namespace App
