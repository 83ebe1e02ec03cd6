#pragma once
#include "character/input/TouchControls.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SceneObject;
}  // namespace Engine

namespace Stridekit {

/// An on-screen axis made of two touch buttons: -1 while only the negative one is pressed, +1
/// while only the positive one is, 0 when both or neither are.
class TwoButtonTouchAxis : public Engine::Component, public ITouchAxis {
public:
    static void Describe(Engine::TypeBuilder<TwoButtonTouchAxis>& t);

    Engine::Handle<Engine::SceneObject> negativeButton;
    Engine::Handle<Engine::SceneObject> positiveButton;

    float Value() const override;
    /// Finds the touch button on each of the two scene objects; a missing one is reported and
    /// counts as not pressed.
    virtual void Init();

protected:
    void Start() override { Init(); }

    TouchControlRef<ITouchButton> actualNegativeButton;
    TouchControlRef<ITouchButton> actualPositiveButton;
};

}  // namespace Stridekit
