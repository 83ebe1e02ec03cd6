/*
 * Implements the small scene components that act once, on waking or starting, and registers the
 * whole group with the type registry, along with the fields that two of them describe. A static
 * flag makes repeated registration calls harmless.
 */
#include "services/util/SmallComponents.hpp"

#include "engine/Transform.hpp"
#include "engine/World.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

// Handles that resolve to no object are skipped. Disabling runs second, which is why it wins for
// an object in both lists.
void OnAwakeEnabler::Awake() {
    for (auto& o : objectsToEnable)
        if (Engine::SceneObject* object = o.Get()) object->SetActive(true);
    for (auto& o : objectsToDisable)
        if (Engine::SceneObject* object = o.Get()) object->SetActive(false);
}

void UnpackPrefab::Start() {
    // Copy first: detaching changes the list being walked.
    std::vector<Engine::Transform*> children = GetTransform().Children();
    for (Engine::Transform* child : children) child->SetParent(nullptr, true);
    // Destruction must follow the detaching, so that the children are no longer under the owner.
    // It takes this component with it, so nothing here may use members afterwards.
    GetWorld().DestroyImmediate(&Owner());
}

void RegisterSmallComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using Engine::TypeRegistry;
    TypeRegistry::Component<OnAwakeEnabler>("OnAwakeEnabler");
    TypeRegistry::Component<UnpackPrefab>("UnpackPrefab");
    TypeRegistry::Component<DummyBehaviour>("DummyBehaviour");
    TypeRegistry::Component<Note>("Note");
    TypeRegistry::Component<SpriteForwarder>("SpriteForwarder");
    TypeRegistry::Component<script>("script");
    TypeRegistry::Component<ToSnakeCaseTest>("ToSnakeCaseTest");
}

void OnAwakeEnabler::Describe(Engine::TypeBuilder<OnAwakeEnabler>& t) {
    t.Field("objectsToEnable", &OnAwakeEnabler::objectsToEnable)
        .Field("objectsToDisable", &OnAwakeEnabler::objectsToDisable);
}

void Note::Describe(Engine::TypeBuilder<Note>& t) { t.Field("note", &Note::note); }

void SpriteForwarder::Describe(Engine::TypeBuilder<SpriteForwarder>& t) {
    t.Field("proxyRenderer", &SpriteForwarder::proxyRenderer);
}

}  // namespace Brem
