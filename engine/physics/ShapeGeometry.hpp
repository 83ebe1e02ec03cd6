#pragma once
#include <array>
#include <vector>

#include "engine/Math.hpp"

namespace Engine {

/// The pieces a collider is made of, in its object's space with the object's scale applied.
/// Physics turns each piece into one simulation shape.
struct ConvexPiece {
    static constexpr int MaxPoints = 8;
    std::array<Vec2, MaxPoints> points{};
    int count = 0;
};

struct CirclePiece {
    Vec2 center;
    float radius = 0;
};

struct SegmentPiece {
    Vec2 a, b;
};

struct ShapeList {
    std::vector<ConvexPiece> convex;
    std::vector<CirclePiece> circles;
    std::vector<SegmentPiece> segments;

    void Clear() {
        convex.clear();
        circles.clear();
        segments.clear();
    }
    bool Empty() const { return convex.empty() && circles.empty() && segments.empty(); }
};

namespace ShapeGeometry {

/// Twice the signed area (positive for counter-clockwise points).
float SignedArea2(const Vec2* points, size_t count);
bool IsConvex(const std::vector<Vec2>& polygon);

/// Splits a simple polygon (either winding, convex or not) into convex pieces of at most
/// ConvexPiece::MaxPoints points, counter-clockwise. Repeated points and zero-area corners are
/// dropped. Returns false when the outline could not be split completely (it crosses itself);
/// the pieces found so far are kept.
bool Decompose(const std::vector<Vec2>& polygon, std::vector<ConvexPiece>& out);

}  // namespace ShapeGeometry

}  // namespace Engine
