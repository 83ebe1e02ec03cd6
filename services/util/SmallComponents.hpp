#pragma once
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SpriteRenderer;
}  // namespace Engine

namespace Brem {

/// When it wakes, activates `objectsToEnable` and then deactivates `objectsToDisable` (an object
/// in both ends up inactive).
class OnAwakeEnabler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnAwakeEnabler>& t);

    std::vector<Engine::Handle<Engine::SceneObject>> objectsToEnable;
    std::vector<Engine::Handle<Engine::SceneObject>> objectsToDisable;

protected:
    void Awake() override;
};

/// When it starts, makes its children root objects where they stand and destroys its own object.
class UnpackPrefab : public Engine::Component {
protected:
    void Start() override;
};

/// An empty component that other code adds to an object to host a routine there.
class DummyBehaviour : public Engine::Component {};

/// A designer's note on an object.
class Note : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Note>& t);

    std::string note;
};

/// Points at the sprite renderer that stands in for this object's; no behaviour of its own.
class SpriteForwarder : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SpriteForwarder>& t);

    Engine::Handle<Engine::SpriteRenderer> proxyRenderer;
};

/// Leftover placeholder components that scenes may still carry; they have no behaviour.
class script : public Engine::Component {};
class ToSnakeCaseTest : public Engine::Component {};

/// Registers the components above with the type registry (once).
void RegisterSmallComponentTypes();

}  // namespace Brem
