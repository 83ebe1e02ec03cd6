#pragma once
#include <array>

#include "engine/Math.hpp"

namespace Engine {
class BoxCollider2D;
}

namespace Stridekit {

struct BoxCollider2DExtensions {
    /// The box's bottom-centre and top-centre in world space.
    static std::array<Engine::Vec2, 2> GetYExtentsInWorldSpace(const Engine::BoxCollider2D& box);
    static Engine::Vec2 Offset(const Engine::BoxCollider2D& box);
};

}  // namespace Stridekit
