#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

constexpr int LayerCount = 32;

/// A set of layers as a bit mask, and (through its static members) the project's 32 named
/// physics layers and which pairs of them collide (and trigger). The names and the matrix are
/// project-wide, like the layer of a scene object; set from PhysicsSettings at start-up. Layer 0
/// is "Default"; the other names are the project's.
///
/// As a value it stands where a mask is wanted (it converts to and from the int of its bits);
/// a serialized LayerMask field is written in files as the names of its layers.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    /// The bits of the layers in the set.
    int value = 0;

    /// The layer called `name`, or -1 for an empty name or one that names no layer.
    static int NameToLayer(std::string_view name);
    /// The name of a layer; "" for an unnamed layer or a number out of range.
    static const std::string& LayerToName(int layer);
    /// The mask of the named layers; names that name no layer add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }

    /// The single-layer mask of a layer number (0 for one out of range).
    static constexpr int Of(int layer) {
        return layer >= 0 && layer < LayerCount ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }

    /// Names a layer (an empty name leaves it unnamed). Throws std::out_of_range for a bad number.
    static void SetLayerName(int layer, std::string name);

    // --- the collision matrix (symmetric; every pair collides by default) ---
    static bool LayersCollide(int a, int b);
    /// Makes two layers collide or not (both directions).
    static void SetLayersCollide(int a, int b, bool collide);
    /// The layers that collide with `layer`.
    static int CollisionMask(int layer);

    /// Restores the defaults: only "Default" named, every pair colliding.
    static void ResetToDefaults();
    /// Bumped on every change of the collision matrix (physics re-filters its contacts).
    static uint64_t MatrixVersion();
};

}  // namespace Engine
