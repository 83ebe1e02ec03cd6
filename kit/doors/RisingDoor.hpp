#pragma once
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "kit/doors/Door.hpp"
#include "kit/effects/TweenMode.hpp"

namespace Engine {
class Transform;
}

namespace Stridekit {

class PositionTweener;

/// A door that slides up to open and down to close. A request while it moves turns it back
/// from where it stands.
class RisingDoor : public Door {
public:
    /// How far above the closed position the open position lies.
    float raiseAmount = 1;
    /// Units per second while opening.
    float raiseSpeed = 2;
    /// Units per second while closing.
    float closeSpeed = 1;
    TweenMode tweenMode = TweenMode::LINEAR;
    Engine::Vec3 openPosition;
    Engine::Vec3 closedPosition;
    Engine::Handle<PositionTweener> tweener;

    void Init() override;
    virtual void DoorOpened(Engine::Transform& transform, Engine::Vec3 position);
    virtual void DoorClosed(Engine::Transform& transform, Engine::Vec3 position);

    static void Describe(Engine::TypeBuilder<RisingDoor>& t) {
        t.Field("raiseAmount", &RisingDoor::raiseAmount)
            .Field("raiseSpeed", &RisingDoor::raiseSpeed)
            .Field("closeSpeed", &RisingDoor::closeSpeed)
            .Field("tweenMode", &RisingDoor::tweenMode);
    }

protected:
    /// Nothing of a rising door goes to a persistence component.
    void DoOpen(Character* character) override;
    void DoClose(Character* character) override;

private:
    void MoveTo(Engine::Vec3 destination, float speed, bool opening);
};

}  // namespace Stridekit
