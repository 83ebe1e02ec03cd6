#pragma once
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Marks an interface element that covers the pointer's view of what lies under it; it does
/// nothing by itself.
class PointerOcculter : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PointerOcculter>&) {}
};

}  // namespace Brem
