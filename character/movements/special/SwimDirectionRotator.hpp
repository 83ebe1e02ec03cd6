#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;
class IMob;

/// Turns a character's sprite (a child object) towards its directional swimming direction, and
/// back upright when the character does something else.
class SwimDirectionRotator : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SwimDirectionRotator>& t);

    /// Degrees per second.
    float rotationSpeed = 0;
    /// Whether a swimmer on the surface is turned too.
    bool rotateOnSurface = false;
    /// Upright at once as soon as the character stops swimming.
    bool snapImmediately = true;
    /// The pivot, as an offset from the object's position along the object's own axes.
    Engine::Vec3 rotationPoint;

    /// Degrees, 0 up, positive clockwise towards the right.
    float TargetRotation() const { return targetRotation; }
    /// The character or enemy whose sprite this is; none when there was neither.
    IMob* Mob() const { return owner; }

protected:
    void Start() override;
    void Update() override;

    IMob* owner = nullptr;
    Engine::Handle<Engine::Component> ownerComponent;
    Engine::Handle<Character> character;
    float targetRotation = 0;
};

}  // namespace Stridekit
