#pragma once
#include <cmath>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// On `Sort()` (from scene events): the sprite's sorting order becomes round(local y x `sortScale`).
class SortSpriteOrder : public Engine::Component {
public:
    float sortScale = 10;

    static void Describe(Engine::TypeBuilder<SortSpriteOrder>& t) { t.Field("sortScale", &SortSpriteOrder::sortScale); }

    void Sort() {
        if (auto* sprite = GetComponent<Engine::SpriteRenderer>())
            sprite->sortingOrder = static_cast<int>(std::nearbyint(GetTransform().LocalPosition().y * sortScale));
    }
};

}  // namespace Brem
