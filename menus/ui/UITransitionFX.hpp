#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/TimeDomain.hpp"

namespace Engine {
class RectTransform;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The interface's half of the screen transition: two panels that meet in the middle when the
/// screen closes and part when it opens, in step with the camera rig's transition effect (its
/// timings are taken from it).
class UITransitionFX : public Engine::Component {
public:
    Engine::Handle<Engine::RectTransform> upper;
    Engine::Handle<Engine::RectTransform> lower;
    float duration = 0.5f;
    float delayEnter = 0;
    float delayExit = 0;

    static void Describe(Engine::TypeBuilder<UITransitionFX>& t);

    void Close();
    void Open();

protected:
    void Awake() override;

private:
    void MoveTo(float upperMinY, float lowerMaxY, float delay);

    /// The effect's clock, so that the panels keep pace with it while the game is paused.
    Engine::TimeDomain domain_ = Engine::TimeDomain::Unscaled;
};

}  // namespace Brem
