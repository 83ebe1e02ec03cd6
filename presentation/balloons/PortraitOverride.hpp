#pragma once
#include "engine/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

/// The portrait the speech balloon shows for the speaker that carries it (on itself or in its
/// children), instead of the speaker's own sprite.
class PortraitOverride : public Engine::Component {
public:
    Engine::SpriteRef sprite;

    static void Describe(Engine::TypeBuilder<PortraitOverride>& t) { t.Field("sprite", &PortraitOverride::sprite); }
};

}  // namespace Brem
