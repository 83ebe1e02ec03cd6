#pragma once
#include "engine/Math.hpp"
#include "run/items/CharacterItem.hpp"

namespace Brem {

class EndingPositionMarker;

/// The compass: after a second of standing still with nothing else to do, the hero holds it up
/// and its needle swings to the ending the hint list marked; it is put away as soon as the hero
/// moves. Without a marked place the needle spins.
class CharacterItem_Compass : public CharacterItem {
public:
    /// It reads the hero's movement of this frame.
    static constexpr int ExecutionOrder = 10;

    /// The dial shown above the hero, and its needle.
    Engine::Handle<Engine::SceneObject> compassBg;
    Engine::Handle<Engine::SceneObject> arrow;
    float timeToShow = 1;
    float animationTime = 0.5f;
    float reverseAnimationTime = 0.25f;
    bool shown = false;
    bool animating = false;
    float stillTimer = 0;
    float idleRotationSpeed = 1;
    /// The needle's rotation toward the target (Euler angles; only z is used).
    Engine::Vec3 targetRotation{};

    static void Describe(Engine::TypeBuilder<CharacterItem_Compass>& t);

    EndingPositionMarker* CurrentTarget() const;
    void SetCurrentTarget(Engine::Component* marker);
    void PrepareToSacrifice() override;
    /// The hero loses the compass.
    void RemoveItem();

protected:
    void OnAwake() override;
    void OnStart() override;
    void Update() override;

private:
    void Show();
    void Hide();
    bool TargetPlaced() const;

    Engine::Handle<EndingPositionMarker> currentTarget_;
};

}  // namespace Brem
