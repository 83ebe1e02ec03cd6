#pragma once
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

namespace Services {
struct E_DestroyGame;
}

/// The end of the world: once the game is being destroyed, its parent (the world's pivot)
/// shakes harder and harder, with the square of the time since, while the game camera zooms
/// onto the hero and then spins out.
class PermanentShake : public Engine::Component {
public:
    /// Its parent, taken when it starts.
    Engine::Handle<Engine::SceneObject> pivot;
    Engine::Vec3 initialPosition{};
    double startTime = 0;
    float totalDuration = 2;
    float zoomIn = 2;
    float zoomOut = 20;

    static void Describe(Engine::TypeBuilder<PermanentShake>& t);

    float ElapsedTime() const;
    float Multiply() const {
        const float e = ElapsedTime();
        return e * e;
    }

    void OnActivate(const Services::E_DestroyGame& e);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Brem
