#pragma once
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

/// One key of an animation curve: the value at a time, and the slopes with which the curve
/// arrives at the key and leaves it (value units per time unit). An infinite slope holds the
/// previous value up to the key (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(TypeBuilder<Keyframe>& t) {
        t.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    }
};

/// A value over time given by keys, with a cubic (Hermite) piece between each two keys shaped
/// by their tangents. Before the first key it holds the first value, after the last the last;
/// without keys it is 0. Content gives curves as lists of keys (tween eases, loading delays,
/// vibration strengths).
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), leaving and arriving flat.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    float Evaluate(float time) const;

    /// Adds a key, kept in time order (a key at the time of another goes after it).
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    size_t Length() const { return keys.size(); }
    /// Time of the first and last key (0 without keys).
    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Read as given in content; AddKey and the constructor keep it sorted, content should too.
    std::vector<Keyframe> keys;

    static void Describe(TypeBuilder<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::keys); }
};

}  // namespace Engine
