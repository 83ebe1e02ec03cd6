#include "character/core/BaseMovement.hpp"

#include "character/core/MovementParameters.hpp"

#include <memory>

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

const MovementInfo& BaseMovementCore::Info() {
    static const MovementInfo info(
        "Base Movement",
        "The base movement class, you shouldd't be seeing this did you forget to create a new MovementInfo?");
    return info;
}

bool BaseMovementCore::Enabled() const {
    if (const Movement* impl = implementation.Get(); impl && impl != this) return impl->Enabled();
    return Movement::Enabled();
}

void BaseMovementCore::SetEnabled(bool enabled) {
    Movement::SetEnabled(enabled);
    if (Movement* impl = implementation.Get(); impl && impl != this) impl->SetEnabled(enabled);
}

Movement* BaseMovementCore::CreateImplementation(Character& c) {
    AssignReferences(c);
    if (movementType.empty()) {
        Engine::Console::Error("No movement type selected");
        return nullptr;
    }
    // Implementations are found by class name among the registered component types. A type
    // that exists but is no movement is reported and not added, so that nothing foreign is
    // left on the character.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(movementType);
    if (type && type->Category() == Engine::TypeCategory::Component && type->CanCreate()) {
        std::unique_ptr<Engine::Component> made = type->CreateComponent();
        if (auto* movement = dynamic_cast<Movement*>(made.get())) {
            Owner().AddComponent(std::move(made), type->Name(), type->ExecutionOrder());
            implementation = movement;
            if (!Engine::Component::Enabled()) movement->Engine::Component::SetEnabled(false);
        } else {
            Engine::Console::Error("Provided class is not a Movement class: " + movementType);
        }
    }
    Movement* impl = implementation.Get();
    if (!impl) {
        Engine::Console::Error("Unable to create movement of type: " + movementType);
        return nullptr;
    }
    return impl->Init(c, movementData);
}

void BaseMovementCore::Describe(Engine::TypeBuilder<BaseMovementCore>& t) {
    t.Field("implementation", &BaseMovementCore::implementation)
        .Field("movementType", &BaseMovementCore::movementType)
        .Field("movementData", &BaseMovementCore::movementData)
        // Files may give the movement data by the implementation's parameter names.
        .FileForm(&MovementDataForms::ToStored, &MovementDataForms::ToReadable);
}

}  // namespace Stridekit
