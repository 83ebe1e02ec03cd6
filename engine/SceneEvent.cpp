/*
 * Names the fields under which a bound call appears in scene data.
 */
#include "engine/SceneEvent.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

void SceneCall::Describe(TypeBuilder<SceneCall>& t) {
    t.Field("target", &SceneCall::target).Field("method", &SceneCall::method);
}

}  // namespace Engine
