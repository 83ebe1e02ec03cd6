/*
 * Evaluates keyed curves, compares and hashes movement variables, and registers the serialized
 * fields of all three types. Equality and hash work on the same fields and must change together,
 * or equal variables could land in different hash buckets. The registered names are also the keys
 * under which movement data entries are converted by name.
 */
#include "character/core/MovementVariable.hpp"
#include "engine/serialization/TypeRegistry.hpp"

#include <functional>

namespace Stridekit {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& b = keys[i];
        // Stops at the first key not before `time`; the segment then runs from the key before it.
        if (time > b.time) continue;
        const Keyframe& a = keys[i - 1];
        const float span = b.time - a.time;
        // Keys at the same time would otherwise divide by zero.
        if (!(span > 0)) return b.value;
        // Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.25 = 2.5.
        return a.value + (b.value - a.value) * ((time - a.time) / span);
    }
    return keys.back().value;
}

bool MovementVariable::operator==(const MovementVariable& other) const {
    return floatValue == other.floatValue && intValue == other.intValue && stringValue == other.stringValue &&
           boolValue == other.boolValue && vector2Value.x == other.vector2Value.x &&
           vector2Value.y == other.vector2Value.y;
}

size_t MovementVariable::Hash() const {
    // XOR ignores order, so vectors (1, 2) and (2, 1) hash alike and equality tells them apart.
    return std::hash<float>{}(floatValue) ^ std::hash<int32_t>{}(intValue) ^ std::hash<std::string>{}(stringValue) ^
           std::hash<bool>{}(boolValue) ^ std::hash<float>{}(vector2Value.x) ^ std::hash<float>{}(vector2Value.y);
}

void Keyframe::Describe(Engine::TypeBuilder<Keyframe>& t) {
    t.Field("time", &Keyframe::time).Field("value", &Keyframe::value);
}

void AnimationCurve::Describe(Engine::TypeBuilder<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::keys); }

void MovementVariable::Describe(Engine::TypeBuilder<MovementVariable>& t) {
    t.Field("floatValue", &MovementVariable::floatValue)
        .Field("intValue", &MovementVariable::intValue)
        .Field("stringValue", &MovementVariable::stringValue)
        .Field("boolValue", &MovementVariable::boolValue)
        .Field("vector2Value", &MovementVariable::vector2Value)
        .Field("sceneObjectValue", &MovementVariable::sceneObjectValue)
        .Field("curveValue", &MovementVariable::curveValue);
}

}  // namespace Stridekit
