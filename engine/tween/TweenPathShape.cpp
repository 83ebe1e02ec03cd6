/*
 * Turns a list of points into a line of samples with a table of running lengths, and finds the
 * point a given share of the way along it. Build must run before PointAt has anything to give. It
 * fills samples_ and lengths_ in step, so entry j of one belongs to entry j of the other, and
 * PointAt searches the lengths and blends the two samples around the hit.
 */
#include "engine/tween/TweenPathShape.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Distance(Vec3 a, Vec3 b, bool planar) {
    const float dx = b.x - a.x, dy = b.y - a.y, dz = planar ? 0 : b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

void TweenPathShape::Reserve(size_t pointCount, int resolution) {
    points_.reserve(pointCount);
    const size_t segments = pointCount > 1 ? pointCount - 1 : 0;
    // One entry for the start plus `resolution` for each segment: 4 points at 10 need 3 x 10 + 1 =
    // 31.
    lengths_.reserve(segments * static_cast<size_t>(std::max(1, resolution)) + 1);
    samples_.reserve(lengths_.capacity());
}

void TweenPathShape::Build(PathType type, int resolution, const Vec3* points, size_t count, bool planar) {
    type_ = type;
    resolution_ = std::max(1, resolution);
    points_.assign(points, points + count);
    lengths_.clear();
    samples_.clear();
    length_ = 0;
    if (points_.empty()) return;
    lengths_.push_back(0);
    samples_.push_back(points_.front());
    const size_t segments = points_.size() - 1;
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    Vec3 previous = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int j = 1; j <= steps; ++j) {
            const Vec3 p = PointOnSegment(s, static_cast<float>(j) / static_cast<float>(steps));
            // Planar lengths leave out depth though the sample keeps its z, so a segment along z
            // alone adds no length.
            length_ += Distance(previous, p, planar);
            lengths_.push_back(length_);
            samples_.push_back(p);
            previous = p;
        }
    }
}

Vec3 TweenPathShape::CatmullRom(const std::vector<Vec3>& p, size_t i, float u) {
    const size_t n = p.size();
    const Vec3 p1 = p[i];
    const Vec3 p2 = p[std::min(i + 1, n - 1)];
    const Vec3 p0 = i > 0 ? p[i - 1] : p1 * 2 - p2;
    const Vec3 p3 = i + 2 < n ? p[i + 2] : p2 * 2 - p1;
    const float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 + (p1 * 3 - p0 - p2 * 3 + p3) * u3) * 0.5f;
}

Vec3 TweenPathShape::PointOnSegment(size_t segment, float u) const {
    if (segment + 1 >= points_.size()) return points_.back();
    if (type_ == PathType::Linear) return Vec3::Lerp(points_[segment], points_[segment + 1], u);
    return CatmullRom(points_, segment, u);
}

Vec3 TweenPathShape::PointAt(float fraction) const {
    if (points_.empty()) return {};
    // Points that all coincide have no length to measure along, so the path jumps from first to
    // last.
    if (points_.size() == 1 || !(length_ > 0)) return fraction <= 0 ? points_.front() : points_.back();
    // Negated so that a NaN fraction ends here too.
    if (!(fraction > 0)) return points_.front();
    if (fraction >= 1) return points_.back();
    const float d = fraction * length_;
    // The first sample at or beyond d; the point lies between it and the one before.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), d);
    if (it == lengths_.end()) return points_.back();
    const size_t j = static_cast<size_t>(it - lengths_.begin());  // sample index, >= 1
    const float l0 = lengths_[j - 1], l1 = lengths_[j];
    // With lengths 0, 3, 7 a fraction of 0.5 gives d = 3.5, j = 2 and within = 0.5 / 4 = 0.125.
    const float within = l1 > l0 ? (d - l0) / (l1 - l0) : 0;
    return Vec3::Lerp(samples_[j - 1], samples_[j], within);
}

}  // namespace Engine
