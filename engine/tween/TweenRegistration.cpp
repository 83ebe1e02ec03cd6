/*
 * Enters the two tween components in the type registry, each under the name given as text here.
 */
#include "engine/tween/TweenRegistration.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/TweenAnimation.hpp"
#include "engine/tween/TweenPath.hpp"

namespace Engine {

void RegisterTweenTypes() {
    TypeRegistry::Component<TweenAnimation>("TweenAnimation");
    TypeRegistry::Component<TweenPath>("TweenPath");
}

}  // namespace Engine
