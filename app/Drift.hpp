#pragma once
#include "engine/Component.hpp"

namespace App {

/// Scenery that drifts sideways (clouds): moves `speed` units a second along x under its parent
/// and, past `wrapAt`, comes back in from -`wrapAt`.
class Drift : public Engine::Component {
public:
    float speed = 0.5f;
    float wrapAt = 24;

protected:
    void Update() override;
};

}  // namespace App
