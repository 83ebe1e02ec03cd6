#pragma once
#include "engine/Math.hpp"

namespace Engine {
class ObjectTemplate;
class SceneObject;
}  // namespace Engine

namespace Stridekit {

/// A copy of an object template at a world position for the kit's pools and shooters, or none
/// (with a warning naming `user`) when the template cannot be built: a kit component carries on
/// rather than throw into the frame.
Engine::SceneObject* CopyTemplate(const Engine::ObjectTemplate& objectTemplate, Engine::Vec3 position,
                                  const char* user);

}  // namespace Stridekit
