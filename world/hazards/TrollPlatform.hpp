#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class AudioSource;
}

namespace Brem {

class IPlatformMovement;

/// A platform that crushes the hero: it rides on the moving piece of its object (an
/// IPlatformMovement); the hero's controls are blocked while it moves and, when it stops, the
/// object's event and ending (EventServiceTriggerer, EndLauncher) go off and the hero bursts.
class TrollPlatform : public Engine::Component {
public:
    Engine::Handle<Engine::AudioSource> sound;

    static void Describe(Engine::TypeBuilder<TrollPlatform>& t);

    void OnMoveStart();
    void OnMoveEnd();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IPlatformMovement* movement_ = nullptr;
    int startListener_ = 0;
    int endListener_ = 0;
};

}  // namespace Brem
