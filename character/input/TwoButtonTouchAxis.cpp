/*
 * Combines two on-screen buttons into one axis value. Init, run from Start, resolves the two scene
 * objects to button references, and Value reads the states of those buttons at each call.
 * Assigning another object to negativeButton or positiveButton afterwards has no effect until Init
 * runs again.
 */
#include "character/input/TwoButtonTouchAxis.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

namespace {

// An object that cannot be resolved gives an empty reference, which Init reports.
TouchControlRef<ITouchButton> FindButton(const Engine::Handle<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.Get();
    return TouchControlRef<ITouchButton>(o ? o->GetComponent<ITouchButton>() : nullptr);
}

// UP counts as not pressed, so the button stops driving the axis in the very frame it is released.
bool IsPressed(const TouchControlRef<ITouchButton>& ref) {
    const ITouchButton* button = ref.Get();
    if (!button) return false;
    const ButtonState state = button->GetButtonState();
    return state == ButtonState::DOWN || state == ButtonState::HELD;
}

}  // namespace

void TwoButtonTouchAxis::Init() {
    actualNegativeButton = FindButton(negativeButton);
    if (!actualNegativeButton) Engine::Console::Warning("Couldn't find the negative button for the touch axis");
    actualPositiveButton = FindButton(positiveButton);
    if (!actualPositiveButton) Engine::Console::Warning("Couldn't find the positive button for the touch axis");
}

float TwoButtonTouchAxis::Value() const {
    const bool negative = IsPressed(actualNegativeButton);
    const bool positive = IsPressed(actualPositiveButton);
    if (negative && !positive) return -1.0f;
    if (positive && !negative) return 1.0f;
    return 0.0f;
}

void TwoButtonTouchAxis::Describe(Engine::TypeBuilder<TwoButtonTouchAxis>& t) {
    t.Field("negativeButton", &TwoButtonTouchAxis::negativeButton)
        .Field("positiveButton", &TwoButtonTouchAxis::positiveButton);
}

}  // namespace Stridekit
