/*
 * Builds a scene object from a template and turns a failed build into a warning and a null result,
 * which callers have to check for.
 */
#include "kit/util/TemplateCopies.hpp"

#include <exception>
#include <string>

#include "engine/Console.hpp"
#include "engine/serialization/ObjectTemplate.hpp"

namespace Stridekit {

Engine::SceneObject* CopyTemplate(const Engine::ObjectTemplate& objectTemplate, Engine::Vec3 position,
                                  const char* user) {
    try {
        return Engine::Templates::Instantiate(objectTemplate, nullptr, position);
    } catch (const std::exception& e) {
        // The std::string comes first so that the pieces can be joined with +.
        Engine::Console::Warning(std::string(user) + " could not make a copy of its template: " + e.what());
        return nullptr;
    }
}

}  // namespace Stridekit
