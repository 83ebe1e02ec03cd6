#include "engine/camera/CameraBoundaries.hpp"

#include <algorithm>

namespace Engine {

namespace {

// Keeps [v - half, v + half] inside the limits that are on.
float Bound(float v, float half, bool useLow, float low, bool useHigh, float high) {
    if (useLow && useHigh && high - low < 2 * half) return (low + high) * 0.5f;
    if (useLow) v = std::max(v, low + half);
    if (useHigh) v = std::min(v, high - half);
    return v;
}

}  // namespace

Vec2 CameraBoundaries::Clamp(Vec2 centre, Vec2 viewSize) const {
    return {Bound(centre.x, viewSize.x * 0.5f, useLeftBoundary, leftBoundary, useRightBoundary, rightBoundary),
            Bound(centre.y, viewSize.y * 0.5f, useBottomBoundary, bottomBoundary, useTopBoundary, topBoundary)};
}

}  // namespace Engine
