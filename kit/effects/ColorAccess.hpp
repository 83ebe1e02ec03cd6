#pragma once
#include <string>

#include "engine/Math.hpp"

namespace Engine {
class Component;
}

namespace Stridekit {

/// Reads and writes the tint of the components the kit's colour effects can change: sprite
/// renderers, line renderers and text labels.
struct ColorAccess {
    static bool CanColorComponent(const Engine::Component* component);
    /// False (and `color` unchanged) for a component without a tint.
    static bool TryGetColor(const Engine::Component* component, Engine::Color& color);
    static bool TrySetColor(Engine::Component* component, Engine::Color color);
    /// How log lines name a component: "object (type)", or "null" for none.
    static std::string Describe(const Engine::Component* component);
};

}  // namespace Stridekit
