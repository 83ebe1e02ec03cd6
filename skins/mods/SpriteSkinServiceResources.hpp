#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// The content folders of the sprite-mod sets (resource "SpriteSkinServiceResources").
class SpriteSkinServiceResources : public Engine::DataAsset {
public:
    static constexpr const char* PATH = "SpriteSkinServiceResources";

    std::vector<std::string> resourcePaths;

    /// Each folder under its set name, the part after its last "/". Two folders of one name are
    /// a configuration error (std::runtime_error naming both).
    std::map<std::string, std::string> GetResourcePathsDictionary() const;

    static void Describe(Engine::TypeBuilder<SpriteSkinServiceResources>& t) {
        t.Field("resourcePaths", &SpriteSkinServiceResources::resourcePaths);
    }
};

}  // namespace Brem
