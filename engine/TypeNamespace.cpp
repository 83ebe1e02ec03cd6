/*
 * Keeps the declared namespaces in one list without duplicates, created on first use so that
 * declarations running before main find it ready in whatever order they come, and answers lookups
 * by searching it from the front.
 */
#include "engine/TypeNamespace.hpp"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::string>& Declared() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

TypeNamespace::TypeNamespace(std::string_view qualified) {
    auto& names = Declared();
    if (std::find(names.begin(), names.end(), qualified) == names.end()) names.emplace_back(qualified);
}

bool TypeNamespace::IsDeclared(std::string_view qualified) {
    const auto& names = Declared();
    return std::find(names.begin(), names.end(), qualified) != names.end();
}

const std::vector<std::string>& TypeNamespace::All() { return Declared(); }

}  // namespace Engine
