#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Math.hpp"
#include "engine/physics/LayerMask.hpp"

namespace Engine {

/// The project's physics settings: layer names, the layer pairs that do not collide, and the
/// defaults of every new physics system. Written as JSON:
///   {"gravity": [0, -9.81], "queriesHitTriggers": true, "queriesStartInColliders": true,
///    "layers": {"0": "Default", "8": "Ground", ...},
///    "ignoredCollisions": [["Ground", "Ladder"], ...]}
/// Every member is optional; layers not listed are unnamed.
struct PhysicsSettings {
    Vec2 gravity{0, -9.81f};
    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;
    std::array<std::string, LayerCount> layerNames{"Default"};
    /// Pairs of layer numbers that neither collide nor trigger.
    std::vector<std::pair<int, int>> ignoredCollisions;

    /// Reads settings from JSON text. A malformed text, an unknown member, a layer number out of
    /// range or a pair naming an unknown layer throws std::runtime_error naming `source` and the
    /// member.
    static PhysicsSettings Parse(std::string_view json, const std::string& source);
    /// Reads a settings file (std::runtime_error naming the file when it cannot be read).
    static PhysicsSettings LoadFile(const std::string& path);

    /// Makes these the project's layer names and collision matrix, and the defaults of physics
    /// systems made from now on.
    void Apply() const;
    /// The settings in force (the defaults until Apply is called).
    static const PhysicsSettings& Current();
};

}  // namespace Engine
