#pragma once
#include <functional>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneEvent.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
class AudioSource;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Brem {

struct Damage;

/// A hinged piece (a floor hatch, a drawbridge) that swings open with a bounce when it is
/// activated or hit, and that Restore folds again at once. The hinge is `target`, or the trap
/// door's parent without one.
class TrapDoor : public Engine::Component {
public:
    /// Physics layers (by index) while folded and after deploying.
    int foldedLayer = 0;
    int unfoldedLayer = 0;
    bool folded = true;
    /// The hinge object; none means the trap door's parent.
    Engine::Handle<Engine::SceneObject> target;
    Engine::Ease ease = Engine::Ease::OutBounce;
    float fallDelay = 0;
    float fallTime = 1.5f;
    /// The hinge's angle after deploying, in degrees.
    float relativeAngle = 0;
    bool activateWithDamage = true;
    float startRotation = 0;
    Engine::Handle<Engine::AudioSource> trapDoorSound;
    Engine::Handle<Engine::SpriteRenderer> sprite;
    Engine::SceneEvent BeforeDeploy;
    Engine::SceneEvent AfterDeploy;

    static void Describe(Engine::TypeBuilder<TrapDoor>& t);

    void Activate_();
    /// The by-name message "OnDamage".
    void OnDamage(const Damage& damage);
    void Deploy();
    void Restore();
    /// Makes the callback the one code listener of BeforeDeploy (what the scene binds stays).
    void OnBeforeDeploy(std::function<void()> callback);
    /// Makes the callback the one code listener of AfterDeploy (what the scene binds stays).
    void OnAfterDeploy(std::function<void()> callback);

    Engine::Transform& Hinge();
    bool Deploying() const { return swing_.IsActive(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween swing_;
    int beforeListener_ = 0;
    int afterListener_ = 0;
};

}  // namespace Brem
