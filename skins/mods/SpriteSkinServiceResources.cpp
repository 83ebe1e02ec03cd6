/*
 * Turns the list of set folders into a lookup by set name, refusing ambiguous names.
 */
#include "skins/mods/SpriteSkinServiceResources.hpp"

#include <stdexcept>

namespace Brem {

std::map<std::string, std::string> SpriteSkinServiceResources::GetResourcePathsDictionary() const {
    std::map<std::string, std::string> byName;
    for (const std::string& path : resourcePaths) {
        // "skins/halloween" gives "halloween"; a path without a slash is its own name.
        const size_t slash = path.rfind('/');
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // On a duplicate, emplace keeps the first path, which the error then quotes beside the
        // second.
        auto [at, added] = byName.emplace(name, path);
        if (!added)
            throw std::runtime_error("The sprite-mod folders \"" + at->second + "\" and \"" + path +
                                     "\" give the same set name \"" + name + "\"");
    }
    return byName;
}

}  // namespace Brem
