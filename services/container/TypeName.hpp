#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/TypeNamespace.hpp"

namespace Brem {

inline const Engine::TypeNamespace kTypeNamespace{"Brem"};
namespace Services {
inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services"};
}

/// How the system names one of its types in messages. Every text that names a type (missing
/// services, creation errors, platform warnings, the event bus's Debug line) takes it from here,
/// so the names follow one rule:
///   FullName    "Brem.Services.ILogService", "Brem.CheatCodes+Messages+E_ApplyCheatCode"
///               (namespaces joined by '.', owning types by '+')
///   Name        "ILogService", "E_ApplyCheatCode" (the type alone)
///   NestedName  "CheatCodes+Messages+E_ApplyCheatCode" (owners first, no namespace)
/// The names are worked out from the C++ type and the system's namespaces, each declared once
/// next to its types (Engine::TypeNamespace); a C++ name part that is not a declared namespace
/// counts as an owning type.
class TypeName {
public:
    explicit TypeName(const std::type_info& type);
    TypeName(const TypeName&) = delete;
    TypeName& operator=(const TypeName&) = delete;

    const std::type_info& Type() const { return *type_; }
    const std::string& FullName() const { return fullName_; }
    const std::string& Name() const { return name_; }
    const std::string& NestedName() const { return nestedName_; }

    /// The event bus's Debug line for this type, made once so that a trigger builds no text.
    const std::string& TriggeredLine() const { return triggeredLine_; }

    /// Splits a C++ qualified name ("Brem::CheatCodes::Messages::E_X") into the names above;
    /// exposed for tests.
    static void Split(std::string_view qualified, std::string& fullName, std::string& name, std::string& nestedName);

private:
    const std::type_info* type_;
    std::string fullName_;
    std::string name_;
    std::string nestedName_;
    std::string triggeredLine_;
};

/// The one name record of T (made on first use, kept for the process). Its address identifies
/// the type, so maps keyed by it hash a pointer.
template <class T> const TypeName& TypeOf() {
    static const TypeName name(typeid(T));
    return name;
}

}  // namespace Brem
