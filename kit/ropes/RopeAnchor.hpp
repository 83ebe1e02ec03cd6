#pragma once
#include "kit/ropes/RopeSection.hpp"

namespace Stridekit {

/// The fixed top of a rope. Rope climbing never grabs it or climbs onto it. With a box collider
/// it answers like a section; without one its length is 0 and it answers its own position.
class RopeAnchor : public RopeSection {
public:
    bool IsAnchor() const override { return true; }
    void Init() override { FindParts("RopeAnchor", false); }

    static void Describe(Engine::TypeBuilder<RopeAnchor>&) {}
};

}  // namespace Stridekit
