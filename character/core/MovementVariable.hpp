#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// One key of an animation curve.
struct Keyframe {
    static void Describe(Engine::TypeBuilder<Keyframe>& t);

    float time = 0;
    float value = 0;
};

/// Keyed values evaluated at a time: linear between keys, held flat before the first and after
/// the last key; 0 without keys. Keys are expected in ascending time.
struct AnimationCurve {
    static void Describe(Engine::TypeBuilder<AnimationCurve>& t);

    std::vector<Keyframe> keys;

    float Evaluate(float time) const;
};

/// One typed parameter of a movement. Every field is always present whatever kind the parameter
/// has; a movement reads the field of the kind it expects at a fixed index.
class MovementVariable {
public:
    static void Describe(Engine::TypeBuilder<MovementVariable>& t);

    MovementVariable() = default;
    explicit MovementVariable(float value) : floatValue(value) {}
    explicit MovementVariable(bool value) : boolValue(value) {}
    explicit MovementVariable(std::string value) : stringValue(std::move(value)) {}
    explicit MovementVariable(const char* value) : stringValue(value) {}
    explicit MovementVariable(int32_t value) : intValue(value) {}
    explicit MovementVariable(Engine::Vec2 value) : vector2Value(value) {}
    explicit MovementVariable(Engine::SceneObject* value) : sceneObjectValue(value) {}
    explicit MovementVariable(AnimationCurve value) : curveValue(std::move(value)) {}

    float FloatValue() const { return floatValue; }
    void SetFloatValue(float value) { floatValue = value; }
    int32_t IntValue() const { return intValue; }
    void SetIntValue(int32_t value) { intValue = value; }
    const std::string& StringValue() const { return stringValue; }
    void SetStringValue(std::string value) { stringValue = std::move(value); }
    bool BoolValue() const { return boolValue; }
    void SetBoolValue(bool value) { boolValue = value; }
    Engine::Vec2 Vector2Value() const { return vector2Value; }
    void SetVector2Value(Engine::Vec2 value) { vector2Value = value; }
    Engine::SceneObject* SceneObjectValue() const { return sceneObjectValue.Get(); }
    void SetSceneObjectValue(Engine::SceneObject* value) { sceneObjectValue = value; }
    const AnimationCurve& CurveValue() const { return curveValue; }
    void SetCurveValue(AnimationCurve value) { curveValue = std::move(value); }

    /// Float, int, string, bool and both vector components; the scene object and the curve are
    /// not compared.
    bool operator==(const MovementVariable& other) const;
    /// Hashes exactly what equality compares.
    size_t Hash() const;

    // Serialized fields, in order.
    float floatValue = 0;
    int32_t intValue = 0;
    std::string stringValue;
    bool boolValue = false;
    Engine::Vec2 vector2Value;
    Engine::Handle<Engine::SceneObject> sceneObjectValue;
    AnimationCurve curveValue;
};

/// The parameters of one movement, in index order.
using MovementData = std::vector<MovementVariable>;

}  // namespace Stridekit

template <> struct std::hash<Stridekit::MovementVariable> {
    size_t operator()(const Stridekit::MovementVariable& v) const { return v.Hash(); }
};
