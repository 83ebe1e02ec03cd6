#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// Floats up and down around where it started (the test level's coin): `height` units either
/// way, `rate` radians a second.
class Bob : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Bob>& t);

    float height = 0.25f;
    float rate = 3;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vec3 origin_;
};

}  // namespace App
