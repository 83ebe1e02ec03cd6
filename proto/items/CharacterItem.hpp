#pragma once
#include <any>

#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
class AudioSource;
class Collider2D;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Proto {

class Hero;

/// One of the hero's items, on an object under the hero's items container named after its skill.
/// It is unavailable until the hero gains the skill; then the action button uses it: it may take
/// control away while in use, shows its active sprite and collider, and withdraws itself after
/// `actionDuration` when that is set.
class CharacterItem : public Engine::Component {
public:
    bool removeControlWhileInUse = false;
    float actionDuration = 0;
    Engine::Handle<Engine::AudioSource> soundOnUse;
    Engine::Handle<Engine::Collider2D> col2D;
    Engine::Handle<Engine::SpriteRenderer> idleSprite;
    Engine::Handle<Engine::SpriteRenderer> activeSprite;
    Engine::Handle<Hero> owner;
    bool available = false;
    bool inUse = false;

    static void Describe(Engine::TypeBuilder<CharacterItem>& t);

    /// `data`: what the hero chose it for (the hook's surface), or nothing.
    void Use(const std::any& data = {});
    void Withdraw();
    void MakeAvailable();
    void MakeUnavailable();

protected:
    void Awake() override;

    virtual void OnUse(const std::any& /*data*/) {}
    virtual void OnWithdraw() {}
};

}  // namespace Proto
