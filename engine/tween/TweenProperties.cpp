/*
 * Keeps one table of how component types read and write their tweened properties. Find prefers an
 * exact type match and falls back to a base type.
 */
#include "engine/tween/TweenProperties.hpp"

#include <deque>

#include "engine/render/LineRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TilemapRenderer.hpp"
#include "engine/text/TextLabel.hpp"

namespace Engine {

namespace {

// Entries never move (the tweens made from them point at them).
std::deque<TweenProperties::Entry>& Entries() {
    static auto* entries = new std::deque<TweenProperties::Entry>;
    return *entries;
}

void Replace(TweenProperties::Entry entry) {
    for (auto& e : Entries())
        if (e.property == entry.property && e.type == entry.type) {
            // Overwritten in place, so pointers that Find gave out earlier now reach the new
            // functions.
            e = std::move(entry);
            return;
        }
    Entries().push_back(std::move(entry));
}

template <class T> void RegisterColor() {
    TweenProperties::Register<T>(
        TweenProperty::Color, [](T& r) { return r.color; }, [](T& r, const TweenValue& v) { r.color = v.ToColor(); });
}

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    // Set before registering, because each RegisterColor comes back here through Add and would
    // otherwise recurse without end.
    done = true;
    RegisterColor<SpriteRenderer>();
    RegisterColor<TextLabel>();
    RegisterColor<TilemapRenderer>();
    RegisterColor<LineRenderer>();
}

}  // namespace

void TweenProperties::Add(Entry entry) {
    // The built-in entries go in first, so a caller's entry for the same type replaces the default
    // instead of being replaced by it later.
    RegisterEngineTypes();
    Replace(std::move(entry));
}

const TweenProperties::Entry* TweenProperties::Find(const Component& component, TweenProperty property) {
    RegisterEngineTypes();
    const std::type_index own(typeid(component));
    const Entry* base = nullptr;
    for (const auto& e : Entries()) {
        if (e.property != property) continue;
        if (e.type == own) return &e;
        if (!base && e.matches(component)) base = &e;
    }
    return base;
}

}  // namespace Engine
