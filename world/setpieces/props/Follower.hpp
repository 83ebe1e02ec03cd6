/*
 * Copies another object's position, plus a fixed offset, onto its own transform late in the frame,
 * leaving rotation alone.
 */
#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// Keeps itself at `target` + `offset`, after every frame's updates.
class Follower : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> target;
    Engine::Vec3 offset{};

    static void Describe(Engine::TypeBuilder<Follower>& t) {
        t.Field("target", &Follower::target).Field("offset", &Follower::offset);
    }
    // A null transform clears the target.
    void SetTarget(Engine::Transform* t) { target = Engine::Handle<Engine::SceneObject>(t ? &t->Owner() : nullptr); }

protected:
    void LateUpdate() override {
        // The handle is looked up again every frame; when it yields no object, the last position
        // stays.
        if (Engine::SceneObject* t = target.Get()) GetTransform().SetPosition(t->GetTransform().Position() + offset);
    }
};

}  // namespace Brem
