#pragma once
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tween.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Engine {
class PolygonCollider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Stridekit {
class CharacterHealth;
}

namespace Brem {

class ParallaxBgManager;

/// The dark region's background: inside the region's polygon the dark backdrop fades in and the
/// mountains turn dark; leaving it (alive), or the dark stone's destruction, brings the light
/// back. The scene has one; it registers itself when it starts.
class DarkBgController : public Engine::Component, public Services::IDarkBgController, public Engine::ITriggerListener {
public:
    Engine::Handle<Engine::SpriteRenderer> backgroundSprite;
    float transitionTime = 1;
    bool isOnDarkSide = false;
    std::vector<Engine::Handle<ParallaxBgManager>> parallaxManagers;
    // The light mountains' pictures: the managers keep their own, these stay unused.
    Engine::SpriteRef mountains_0, mountains_1, mountains_2, mountains_3, mountains_4;
    Engine::SpriteRef darkMountains_0, darkMountains_1, darkMountains_2, darkMountains_3, darkMountains_4;
    /// The region (on its own object; found when it wakes when not set).
    Engine::Handle<Engine::PolygonCollider2D> polygonCollider2D;
    /// The hero's health (found when it starts when not set).
    Engine::Handle<Stridekit::CharacterHealth> health;

    static void Describe(Engine::TypeBuilder<DarkBgController>& t);

    /// The scene's controller (nullptr before one started).
    static DarkBgController* instance();

    void SetDarkBg() override;
    void SetLightBg() override;
    /// Dark when the hero stands inside the region, else light.
    void ForceBgUpdate();

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Fade(float alpha, bool dark);

    Engine::Sequence transition_;
};

}  // namespace Brem
