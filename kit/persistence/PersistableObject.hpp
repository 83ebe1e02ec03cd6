#pragma once
#include <string>

#include "character/worldkit/KitServices.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/persistence/PersistenceTypes.hpp"

namespace Stridekit {

/// Remembers one boolean of a scene object (an item collected, a door opened, an enemy killed, a
/// platform switched) in the scene's PersistableObjectManager, and applies the remembered state
/// to its target when it wakes.
class PersistableObject : public Engine::Component, public IPersistableObject {
public:
    /// The record's key; stored with the scene so that it is the same in every run. A new
    /// component gets a fresh GUID text.
    std::string guid;
    /// The object the state is applied to; its own object when empty.
    Engine::Handle<Engine::SceneObject> target;
    PersistableObjectType implementation = PersistableObjectType::ACTIVATE_DEACTIVATE;
    /// The state assumed while the object has no record: false gives true, true gives false.
    bool defaultStateIsDisabled = false;

    PersistableObject();

    using IPersistableObject::SetState;
    /// Records the state; the caller has already changed the object itself.
    void SetState(bool state, const std::string& extraInfo) override;
    /// Applies the remembered state to the target, as `implementation` says.
    virtual void ProcessState();

    /// A new random GUID text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lower-case hex).
    static std::string NewGuid();

    static void Describe(Engine::TypeBuilder<PersistableObject>& t) {
        t.Field("guid", &PersistableObject::guid)
            .Field("target", &PersistableObject::target)
            .Field("implementation", &PersistableObject::implementation)
            .Field("defaultStateIsDisabled", &PersistableObject::defaultStateIsDisabled);
    }

protected:
    void Awake() override;
};

}  // namespace Stridekit
