#pragma once
#include <string>
#include <typeinfo>

#include "character/core/Movement.hpp"
#include "character/core/MovementVariable.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// The part of BaseMovement<T> that does not depend on the family.
class BaseMovementCore : public Movement {
public:
    static void Describe(Engine::TypeBuilder<BaseMovementCore>& t);

    static const MovementInfo& Info();

    /// The class name of the implementation to create, for example "GroundMovement_Digital".
    virtual const std::string& MovementType() const { return movementType; }
    virtual void SetMovementType(std::string type) { movementType = std::move(type); }
    /// The implementation's parameters in index order.
    virtual const MovementData& GetMovementData() const { return movementData; }
    virtual void SetMovementData(MovementData data) { movementData = std::move(data); }

    /// The implementation's enabled state (this component's own while there is none).
    bool Enabled() const override;
    /// Switches this component and, when it exists, the implementation.
    void SetEnabled(bool enabled) override;
    /// The movement doing the work: the created implementation of a family component, or this
    /// component itself when it is an implementation placed directly.
    Movement* Implementation() override { return IsFamilyComponent() ? implementation.Get() : this; }

    // Serialized fields, in order.
    Engine::Handle<Movement> implementation;
    std::string movementType;
    MovementData movementData;

protected:
    BaseMovementCore() = default;

    /// Creates the implementation named by movementType on this component's scene object and
    /// initialises it with movementData; null (with the error logged) when it cannot be made.
    Movement* CreateImplementation(Character& character);
    /// True for the family component itself, false for an implementation derived from it.
    virtual bool IsFamilyComponent() const = 0;
};

/// Generic base of a movement family. A scene holds either the family component, naming its
/// implementation in movementType with the parameters in movementData, or an implementation
/// component directly (whose parameters are its own serialized fields).
template <class T> class BaseMovement : public BaseMovementCore {
public:
    using Movement::Init;

    /// The family component creates and initialises its implementation. An implementation
    /// placed directly that does not override this only binds to the character.
    Movement* Init(Character& c) override {
        if (!IsFamilyComponent()) return Movement::Init(c);
        return CreateImplementation(c);
    }
    bool IsFamilyComponent() const override { return typeid(*this) == typeid(T); }
};

}  // namespace Stridekit
