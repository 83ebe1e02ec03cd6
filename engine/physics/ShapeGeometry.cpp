/*
 * Turns a polygon outline into counter-clockwise convex pieces of bounded size. Decompose cleans
 * the outline, then forces a counter-clockwise winding, on which the ear and containment tests
 * rely. A convex outline goes straight to the fan in EmitConvex; any other is cut ear by ear, each
 * triangle passing through the same function. No state outlives a call, and pieces are appended to
 * what `out` already holds.
 */
#include "engine/physics/ShapeGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace Engine::ShapeGeometry {
namespace {

constexpr float WeldDistance = 1e-4f;

// Twice the signed area of triangle o, a, b: positive when the path turns left. (0,0), (1,0),
// (0,1) gives 1.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return Vec2::Cross(a - o, b - o); }

bool InsideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside so that an ear touching
    // another vertex is not cut off.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool SegmentsCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    float d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2), d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
    // Strict signs on both sides: segments that merely touch or lie along each other do not count
    // as crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool CrossesItself(const std::vector<Vec2>& pts) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (SegmentsCross(pts[i], pts[(i + 1) % n], pts[j], pts[(j + 1) % n])) return true;
        }
    return false;
}

std::vector<Vec2> Cleaned(const std::vector<Vec2>& polygon) {
    std::vector<Vec2> pts;
    pts.reserve(polygon.size());
    for (Vec2 p : polygon)
        if (pts.empty() || (p - pts.back()).SqrLength() > WeldDistance * WeldDistance) pts.push_back(p);
    while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= WeldDistance * WeldDistance) pts.pop_back();
    // Drop collinear corners.
    bool changed = true;
    while (changed && pts.size() >= 3) {
        // Each removal gives two neighbours a new corner, so the scan starts over. A fully
        // straight outline shrinks to two points, which Decompose rejects.
        changed = false;
        for (size_t i = 0; i < pts.size(); ++i) {
            size_t n = pts.size();
            Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // Dividing by both edge lengths leaves the sine of the turn, so the tolerance does not
            // depend on the polygon's size. The floor avoids 0/0 when removing a spike's tip
            // leaves two equal points side by side.
            float scale = std::max((b - a).Length() * (c - b).Length(), 1e-12f);
            if (std::fabs(Cross(a, b, c)) / scale < 1e-6f) {
                pts.erase(pts.begin() + static_cast<long>(i));
                changed = true;
                break;
            }
        }
    }
    return pts;
}

void EmitConvex(const std::vector<Vec2>& ccw, std::vector<ConvexPiece>& out) {
    // A fan of pieces sharing the first point, each at most MaxPoints points.
    size_t n = ccw.size();
    size_t start = 1;
    while (start + 1 < n) {
        ConvexPiece piece;
        piece.points[0] = ccw[0];
        piece.count = 1;
        size_t i = start;
        while (i < n && piece.count < ConvexPiece::MaxPoints)
            piece.points[static_cast<size_t>(piece.count++)] = ccw[i++];
        out.push_back(piece);
        // Starts at the last point used, so neighbouring pieces share that diagonal. Ten corners
        // give 0 to 7, then 0, 7, 8, 9.
        start = i - 1;
    }
}

}  // namespace

float SignedArea2(const Vec2* points, size_t count) {
    float a = 0;
    for (size_t i = 0; i < count; ++i) a += Vec2::Cross(points[i], points[(i + 1) % count]);
    return a;
}

bool IsConvex(const std::vector<Vec2>& polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float c = Cross(polygon[i], polygon[(i + 1) % n], polygon[(i + 2) % n]);
        if (c == 0) continue;
        int s = c > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return sign != 0;
}

bool Decompose(const std::vector<Vec2>& polygon, std::vector<ConvexPiece>& out) {
    std::vector<Vec2> pts = Cleaned(polygon);
    // Only an empty input ends up empty here, and that counts as success; one or two remaining
    // points do not.
    if (pts.size() < 3) return pts.empty();
    if (SignedArea2(pts.data(), pts.size()) < 0) std::reverse(pts.begin(), pts.end());
    if (IsConvex(pts)) {
        EmitConvex(pts, out);
        return true;
    }
    bool whole = !CrossesItself(pts);
    // Ear clipping: cut off convex corners that hold no other point until a triangle remains.
    std::vector<Vec2> ring = pts;
    while (ring.size() > 3) {
        size_t n = ring.size();
        bool cut = false;
        // For (0,0), (4,0), (1,1), (0,4) the corner at (0,0) is passed over because it holds
        // (1,1); (4,0) is cut, leaving (0,0), (1,1), (0,4) as the last triangle.
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Cross(a, b, c) <= 0) continue;
            bool holds = false;
            for (size_t j = 0; j < n && !holds; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                Vec2 p = ring[j];
                // An outline may touch itself at a corner; the twin of a triangle's own corner
                // must not block the ear.
                if (p == a || p == b || p == c) continue;
                holds = InsideTriangle(p, a, b, c);
            }
            if (holds) continue;
            EmitConvex({a, b, c}, out);
            ring.erase(ring.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        if (!cut) return false;
    }
    if (Cross(ring[0], ring[1], ring[2]) > 0) EmitConvex(ring, out);
    else whole = false;
    return whole;
}

}  // namespace Engine::ShapeGeometry
