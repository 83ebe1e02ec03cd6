#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Marks a C++ namespace as one of the system's, so that texts naming a type can tell its
/// namespaces ("Brem::Services") from the types that own it ("CheatCodes::Messages"). Each
/// namespace is declared once, in a header next to its types, inside the namespace itself:
///
///   namespace Brem::Services {
///   inline const Engine::TypeNamespace kTypeNamespace{"Brem::Services"};
///   }
///
/// The declarations take effect before main(), so names made at run time see every namespace
/// whose header the program includes.
class TypeNamespace {
public:
    explicit TypeNamespace(std::string_view qualified);
    TypeNamespace(const TypeNamespace&) = delete;
    TypeNamespace& operator=(const TypeNamespace&) = delete;

    /// Whether a qualified name ("Brem::Services") is a declared namespace.
    static bool IsDeclared(std::string_view qualified);
    /// Every declared namespace, in declaration order.
    static const std::vector<std::string>& All();
};

inline const TypeNamespace kTypeNamespace{"Engine"};

}  // namespace Engine
