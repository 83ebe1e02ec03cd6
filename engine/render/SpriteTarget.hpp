#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"
#include "engine/render/Sprite.hpp"

namespace Engine {

/// A component that shows one sprite that animations may change: a sprite renderer, a
/// user-interface image. Animators put their frames into the first one on their object.
class ISpriteTarget {
public:
    virtual ~ISpriteTarget() = default;
    /// The sprite shown.
    virtual SpriteRef& AnimatedSprite() = 0;
};

/// An animator's hold on the sprite target of its object: looked up once, and again only after
/// the target is gone.
class SpriteTargetLink {
public:
    ISpriteTarget* Find(const SceneObject& object) {
        if (component_.Get()) return target_;
        target_ = nullptr;
        component_ = {};
        for (const auto& c : object.Components()) {
            if (c->IsDestroyRequested()) continue;
            if (auto* t = dynamic_cast<ISpriteTarget*>(c.get())) {
                component_ = c.get();
                target_ = t;
                break;
            }
        }
        return target_;
    }

private:
    Handle<Component> component_;
    ISpriteTarget* target_ = nullptr;
};

}  // namespace Engine
