#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "run/items/Damage.hpp"

namespace Brem {

class MusicDirector;

/// Forwards every hit it takes to another object.
class MirrorDamageMessage : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> mirrorTarget;

    static void Describe(Engine::TypeBuilder<MirrorDamageMessage>& t) {
        t.Field("mirrorTarget", &MirrorDamageMessage::mirrorTarget);
    }

    void OnDamage(const Damage& damage);
};

/// A developer character whose hit takes the scene's music director away (the music stops
/// where it is, for good).
class Wenlo : public Engine::Component {
public:
    Engine::Handle<MusicDirector> musicDirector;

    static void Describe(Engine::TypeBuilder<Wenlo>& t);

    void OnDamage(const Damage& damage);
};

}  // namespace Brem
