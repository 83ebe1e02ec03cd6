#pragma once
#include "engine/Math.hpp"
#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace Stridekit {

/// Where a ladder's box begins and ends for a climber (upright ladders: the box's rotation is
/// not taken into account).
struct LadderGeometry {
    static float CentreX(const Engine::BoxCollider2D& box) { return box.GetTransform().Position().x; }
    static float Top(const Engine::BoxCollider2D& box) { return Middle(box) + HalfHeight(box); }
    static float Bottom(const Engine::BoxCollider2D& box) { return Middle(box) - HalfHeight(box); }

private:
    static float Middle(const Engine::BoxCollider2D& box) { return box.GetTransform().Position().y + box.Offset().y; }
    static float HalfHeight(const Engine::BoxCollider2D& box) {
        return box.Size().y * box.GetTransform().LossyScale().y * 0.5f;
    }
};

}  // namespace Stridekit
