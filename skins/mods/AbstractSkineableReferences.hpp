#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "skins/mods/SpriteModService.hpp"

namespace Brem {

/// Makes the sprites of a list of components follow the sprite mods: at start each component's
/// sprite is replaced by what its entry shows now, and by every later change of the entry. On
/// destruction the component's own followers are removed (other components following the same
/// sprite keep theirs). Without a sprite-mod service (the start-up registers none) the
/// components keep their authored sprites.
template <class T> class AbstractSkineableReferences : public Engine::Component {
public:
    Engine::SpriteRef fallback;
    /// Kept with the authored data; not used while running.
    std::vector<std::string> excludeIfContains;
    std::vector<Engine::Handle<T>> components;

    int componentCount() const { return static_cast<int>(components.size()); }
    /// The entries followed now, with their handler tokens.
    size_t FollowerCount() const { return followers_.size(); }

    /// The base's fields, for the Describe of a derived type D.
    template <class D> static void DescribeBase(Engine::TypeBuilder<D>& t) {
        t.Field("fallback", static_cast<Engine::SpriteRef D::*>(&AbstractSkineableReferences::fallback))
            .Field("excludeIfContains",
                   static_cast<std::vector<std::string> D::*>(&AbstractSkineableReferences::excludeIfContains))
            .Field("components",
                   static_cast<std::vector<Engine::Handle<T>> D::*>(&AbstractSkineableReferences::components));
    }

protected:
    void Awake() override { mods_ = SpriteModService::Registered(); }
    void Start() override { ConfigureSprites(); }
    void OnDestroy() override {
        for (auto& [entry, token] : followers_) entry->sprite->onValueChanged.Remove(token);
        followers_.clear();
    }

    virtual void ReferenceFilterPostProcess(std::vector<Engine::Handle<T>>&) {}
    virtual Engine::SpriteRef GetSprite(T* component) = 0;
    virtual void SetSprite(T* component, const Engine::SpriteRef& sprite) = 0;

    void ConfigureSprites() {
        if (!mods_) return;
        for (const Engine::Handle<T>& handle : components) {
            Engine::SpriteRef sprite = GetSprite(handle.Get());
            if (!sprite) continue;
            std::shared_ptr<SpriteModData> entry = (*mods_)[sprite];
            SetSprite(handle.Get(), entry->sprite->Value());
            EventToken token = entry->sprite->onValueChanged.Add([this, handle](const Engine::SpriteRef& value) {
                if (T* target = handle.Get()) SetSprite(target, value);
            });
            followers_.emplace_back(std::move(entry), token);
        }
    }

private:
    std::shared_ptr<SpriteModService> mods_;
    std::vector<std::pair<std::shared_ptr<SpriteModData>, EventToken>> followers_;
};

}  // namespace Brem
