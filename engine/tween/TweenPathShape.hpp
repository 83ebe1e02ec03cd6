#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

/// The line of a path tween: its points, and a table of lengths along it so that the tween
/// moves at constant speed. A Catmull-Rom curve is sampled `resolution` times per segment and
/// followed as the line through those samples (at 10 a segment the difference from the curve
/// is a fraction of a pixel for the paths of a level), so its speed is even too.
class TweenPathShape {
public:
    /// Makes room for a path of `pointCount` points at `resolution`, so that a later Build of
    /// that size allocates nothing.
    void Reserve(size_t pointCount, int resolution);
    /// Builds the line through `points` (at least one). With `planar` the lengths are measured
    /// in x and y only.
    void Build(PathType type, int resolution, const Vec3* points, size_t count, bool planar);

    /// The point at `fraction` (0..1) of the whole length.
    Vec3 PointAt(float fraction) const;
    float Length() const { return length_; }
    PathType Type() const { return type_; }
    int Resolution() const { return resolution_; }
    const std::vector<Vec3>& Points() const { return points_; }
    /// Entries of the length table: segments x resolution + 1 for a curve, one per point for a
    /// linear path.
    size_t SampleCount() const { return lengths_.size(); }
    const std::vector<Vec3>& Samples() const { return samples_; }

    /// The Catmull-Rom point at `u` (0..1) between points[i] and points[i + 1]; the points
    /// beyond the ends are mirrored so that the curve leaves and arrives straight.
    static Vec3 CatmullRom(const std::vector<Vec3>& points, size_t segment, float u);

private:
    Vec3 PointOnSegment(size_t segment, float u) const;

    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    std::vector<Vec3> points_;
    std::vector<Vec3> samples_;
    std::vector<float> lengths_;  // cumulative, one per sample
    float length_ = 0;
};

}  // namespace Engine
