#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "engine/Component.hpp"
#include "engine/tween/TweenTypes.hpp"

namespace Engine {

/// What a tween can drive on a component, by kind, whatever the component's type: the colour
/// of a sprite or an image, the alpha of a group, the anchored position of a user-interface
/// element. Each component type that has one registers how it is read and written, so that the
/// tween library (and the tween animation component) serve types it does not know, such as
/// those of the user-interface canvas.
PIXELRUN_ENUM(TweenProperty, uint8_t,
    Color,             // r, g, b, a
    Alpha,             // a float; a type without one fades through its Color
    AnchoredPosition,  // x, y
    FillAmount,        // a float, 0..1
    Size              // x, y
)

class TweenProperties {
public:
    struct Entry {
        TweenProperty property;
        std::type_index type;
        bool (*matches)(const Component&);
        int dims;
        std::function<TweenValue(Component&)> get;
        std::function<void(Component&, const TweenValue&)> set;
    };

    /// Registers how components of type T (and types derived from it, unless they register
    /// their own) read and write `property`: get(T&) gives a TweenValue (or a float, Vec2, Vec3
    /// or Color), set(T&, const TweenValue&) writes one. Registering again replaces the entry.
    template <class T, class Get, class Set> static void Register(TweenProperty property, Get get, Set set) {
        static_assert(std::is_base_of_v<Component, T>);
        Add(Entry{property, std::type_index(typeid(T)),
                  [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, DimsOf(property),
                  [get](Component& c) { return TweenValue(get(static_cast<T&>(c))); },
                  [set](Component& c, const TweenValue& v) { set(static_cast<T&>(c), v); }});
    }

    /// The entry for the component's own type if it has one, else the first registered for a
    /// type it derives from; nullptr when none.
    static const Entry* Find(const Component& component, TweenProperty property);

    static constexpr int DimsOf(TweenProperty p) {
        switch (p) {
            case TweenProperty::Color: return 4;
            case TweenProperty::AnchoredPosition:
            case TweenProperty::Size: return 2;
            default: return 1;
        }
    }

private:
    static void Add(Entry entry);
};

}  // namespace Engine
