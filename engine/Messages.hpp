#pragma once
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

class Component;

/// Names of the methods each component type answers to by-name messages and delayed calls.
/// A type registers its receivers once (usually next to its type registration):
///   Messages::Register<Door>("Open", &Door::Open);                  // no argument
///   Messages::Register<Door>("OnDamage", &Door::OnDamage);          // void(const Damage&)
class Messages {
public:
    using Receiver = std::function<void(Component&, const std::any&)>;

    template <class T> static void Register(const std::string& name, void (T::*method)()) {
        Add(
            name, typeid(T),
            [method](Component& c, const std::any&) {
                if (auto* t = dynamic_cast<T*>(&c)) (t->*method)();
            },
            [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    }
    template <class T, class Arg> static void Register(const std::string& name, void (T::*method)(Arg)) {
        using A = std::remove_cvref_t<Arg>;
        Add(
            name, typeid(T),
            [method, name](Component& c, const std::any& arg) {
                auto* t = dynamic_cast<T*>(&c);
                if (!t) return;
                if (const A* a = std::any_cast<A>(&arg)) (t->*method)(*a);
                else if (!arg.has_value()) (t->*method)(A{});
                else throw std::invalid_argument("message '" + name + "' has an argument of the wrong type");
            },
            [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    }

    /// A receiver that takes the message's argument as it comes (empty when the message has
    /// none), for a message sent both with and without an argument.
    template <class T> static void RegisterRaw(const std::string& name, void (T::*method)(const std::any&)) {
        Add(
            name, typeid(T),
            [method](Component& c, const std::any& arg) {
                if (auto* t = dynamic_cast<T*>(&c)) (t->*method)(arg);
            },
            [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; });
    }

    /// Delivers the message to one component; false when its type has no such receiver.
    static bool Deliver(Component& target, const std::string& name, const std::any& arg);
    static bool HasReceiver(const Component& target, const std::string& name);

private:
    using Matcher = std::function<bool(Component&)>;
    static void Add(const std::string& name, std::type_index type, Receiver fn, Matcher match);
};

}  // namespace Engine
