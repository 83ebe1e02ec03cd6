#pragma once
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class SpriteRenderer;
}  // namespace Engine

namespace Stridekit {

class Character;
class IMob;

/// Anything on a character's child objects that knows its character.
class ICharacterReference {
public:
    virtual ~ICharacterReference() = default;
    virtual Character* GetCharacter() const = 0;
};

/// On a child object with a solid collider and a kinematic body: lets engine physics objects
/// touch the character. It checks its set-up when it starts and mends what it can.
class CharacterPhysicsCollider : public Engine::Component, public ICharacterReference {
public:
    Character* GetCharacter() const override { return myCharacter.Get(); }

protected:
    void Start() override;

    Engine::Handle<Character> myCharacter;
};

/// Gives any child component its character (found on the object or its parents at start).
class CharacterReference : public Engine::Component, public ICharacterReference {
public:
    Character* GetCharacter() const override { return character_.Get(); }
    virtual void Init();

protected:
    void Start() override { Init(); }

private:
    Engine::Handle<Character> character_;
};

/// Keeps a sprite's drawing order in step with its mob's z layer: the order is the sprite's
/// configured order plus z layer times `multipler`.
class EngineSpriteDepthHandler : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<EngineSpriteDepthHandler>& t);

    int multipler = 0;

protected:
    void Start() override;
    void Update() override;

private:
    IMob* animatable_ = nullptr;
    Engine::Handle<Engine::Component> animatableComponent_;
    Engine::Handle<Engine::SpriteRenderer> spriteRenderer_;
    int offset_ = 0;
    int currentZLayer_ = 0;
};

}  // namespace Stridekit
