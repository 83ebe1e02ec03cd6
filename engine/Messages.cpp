/*
 * Keeps one process-wide table of receivers, by message name and then component type. Add fills
 * it, while Deliver and HasReceiver share one lookup and so agree on whether a target answers.
 */
#include "engine/Messages.hpp"

#include "engine/Component.hpp"

namespace Engine {
namespace {
struct Entry {
    std::type_index type;
    Messages::Receiver fn;
    std::function<bool(Component&)> match;
};
std::unordered_map<std::string, std::vector<Entry>>& Table() {
    // Built on first use, so registrations running during static initialisation find it ready.
    static std::unordered_map<std::string, std::vector<Entry>> table;
    return table;
}
const Entry* FindEntry(const Component& target, const std::string& name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    std::type_index exact(typeid(target));
    // The exact type goes first, so a derived type's own receiver wins over its base's, whatever
    // the registration order.
    for (const Entry& e : it->second)
        if (e.type == exact) return &e;
    for (const Entry& e : it->second)
        if (e.match(const_cast<Component&>(target))) return &e;
    return nullptr;
}
}  // namespace

void Messages::Add(const std::string& name, std::type_index type, Receiver fn, Matcher match) {
    auto& list = Table()[name];
    for (Entry& e : list)
        if (e.type == type) {
            // Registering the same name and type again replaces the receiver.
            e.fn = std::move(fn);
            e.match = std::move(match);
            return;
        }
    list.push_back({type, std::move(fn), std::move(match)});
}

bool Messages::Deliver(Component& target, const std::string& name, const std::any& arg) {
    const Entry* e = FindEntry(target, name);
    if (!e) return false;
    e->fn(target, arg);
    return true;
}

bool Messages::HasReceiver(const Component& target, const std::string& name) {
    return FindEntry(target, name) != nullptr;
}

}  // namespace Engine
