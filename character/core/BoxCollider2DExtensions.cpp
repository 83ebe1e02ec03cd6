/*
 * Reads a box collider's local offset and size and carries its vertical end points into world
 * space.
 */
#include "character/core/BoxCollider2DExtensions.hpp"

#include "engine/Transform.hpp"
#include "engine/physics/BoxCollider2D.hpp"

namespace Stridekit {

std::array<Engine::Vec2, 2> BoxCollider2DExtensions::GetYExtentsInWorldSpace(const Engine::BoxCollider2D& box) {
    const Engine::Vec2 offset = box.Offset();
    const float half = box.Size().y / 2;
    const Engine::Transform& t = box.GetTransform();
    // The offset is added before the transform is applied, so it follows the object's own axes.
    return {t.TransformPoint(Engine::Vec3(offset + Engine::Vec2(0, -half))).xy(),
            t.TransformPoint(Engine::Vec3(offset + Engine::Vec2(0, half))).xy()};
}

Engine::Vec2 BoxCollider2DExtensions::Offset(const Engine::BoxCollider2D& box) { return box.Offset(); }

}  // namespace Stridekit
