/*
 * Hands the touch components to the engine's type registry, each under a name given as a string,
 * so renaming a class in code leaves its registered name unchanged.
 */
#include "character/input/TouchInputTypes.hpp"

#include "character/input/BasicTouchInput.hpp"
#include "character/input/TouchButton.hpp"
#include "character/input/TwoButtonTouchAxis.hpp"
#include "engine/render/Camera.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

void RegisterTouchInputTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Component<TouchButton>("TouchButton");
    TypeRegistry::Component<TwoButtonTouchAxis>("TwoButtonTouchAxis");
    TypeRegistry::Component<BasicTouchInput>("BasicTouchInput");
}

}  // namespace Stridekit
