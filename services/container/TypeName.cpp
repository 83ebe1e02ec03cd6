#include "services/container/TypeName.hpp"

#include <vector>

#include "engine/SceneObject.hpp"
#include "engine/TypeNamespace.hpp"

namespace Brem {

namespace {

constexpr std::string_view kAnonymous = "(anonymous namespace)";

bool IsNamespace(std::string_view qualified) { return Engine::TypeNamespace::IsDeclared(qualified); }

// Splits at the "::" that lie outside template arguments.
std::vector<std::string_view> Parts(std::string_view qualified) {
    std::vector<std::string_view> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            parts.push_back(qualified.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    parts.push_back(qualified.substr(start));
    return parts;
}

}  // namespace

void TypeName::Split(std::string_view qualified, std::string& fullName, std::string& name, std::string& nestedName) {
    std::vector<std::string_view> parts = Parts(qualified);
    // The namespace is the longest leading run of parts that names a known namespace; anonymous
    // namespaces (test types) count as namespaces wherever they stand in that run.
    size_t nsCount = 0;
    std::string named;  // the prefix without anonymous parts
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == kAnonymous) {
            nsCount = i + 1;
            continue;
        }
        if (!named.empty()) named += "::";
        named += parts[i];
        if (IsNamespace(named)) nsCount = i + 1;
    }

    std::string ns;
    for (size_t i = 0; i < nsCount; ++i) {
        if (parts[i] == kAnonymous) continue;
        if (!ns.empty()) ns += '.';
        ns += parts[i];
    }
    nestedName.clear();
    for (size_t i = nsCount; i < parts.size(); ++i) {
        if (!nestedName.empty()) nestedName += '+';
        nestedName += parts[i];
    }
    name = std::string(parts.back());
    fullName = ns.empty() ? nestedName : ns + "." + nestedName;
}

TypeName::TypeName(const std::type_info& type) : type_(&type) {
    Split(Engine::DemangledName(type), fullName_, name_, nestedName_);
    triggeredLine_ = "<color=blue>Triggered message:</color> " + nestedName_;
}

}  // namespace Brem
