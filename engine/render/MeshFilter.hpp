#pragma once
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

/// The vertices of a small mesh on an object (a quad of grass, in object space), which
/// components move to deform it.
class MeshFilter : public Component {
public:
    std::vector<Vec3> vertices;

    static void Describe(TypeBuilder<MeshFilter>& t) { t.Field("vertices", &MeshFilter::vertices); }
};

}  // namespace Engine
