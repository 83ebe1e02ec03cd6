#pragma once
#include "character/core/Platform.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Rigidbody2D;
}

namespace Stridekit {

/// A block that fires some time after it is first stood on: responders listening to `Fired`
/// drop, shake or remove it, or it falls under physics by releasing its rigid body.
class FallingPlatform : public Platform {
public:
    /// Seconds between the first stand and the fall.
    float fallDelay = 0;
    /// Fall under physics by making the attached rigid body dynamic.
    bool fallAsBody = false;
    /// The fall timer runs or ran; it runs once in the platform's life.
    bool timerHasStarted = false;
    Engine::Handle<Engine::Rigidbody2D> body2D;

    void Init() override;
    /// Whoever stands on it first, character or enemy, starts the one fall timer.
    void Parent(IMob& mob) override;
    bool CustomCollide(PlatformCollisionArgs& args) override;

    static void Describe(Engine::TypeBuilder<FallingPlatform>& t) {
        t.Field("fallDelay", &FallingPlatform::fallDelay).Field("fallAsBody", &FallingPlatform::fallAsBody);
    }

private:
    Engine::Routine Fall();
};

}  // namespace Stridekit
