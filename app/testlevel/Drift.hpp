#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace App {

/// Scenery that drifts sideways (clouds): moves `speed` units a second along x under its parent
/// and, past `wrapAt`, comes back in from -`wrapAt`.
class Drift : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Drift>& t);

    float speed = 0.5f;
    float wrapAt = 24;

protected:
    void Update() override;
};

}  // namespace App
