#pragma once
// The end triggers that fire on the first entry that counts: each waits its delay and asks for its
// ending once.

#include "engine/Component.hpp"
#include "engine/physics/PhysicsTypes.hpp"
#include "engine/render/Sprite.hpp"
#include "services/contracts/PrototypeServices.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Proto {

class Hero;

/// Opens on the first entry that meets its condition and asks for its ending after its delay;
/// later entries do nothing.
class FirstEntryEndTrigger : public Engine::Component, public Engine::ITriggerListener {
public:
    bool open = false;

    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    /// Reached through a delayed call by name.
    void LoadEnding();

protected:
    virtual float Delay() const = 0;
    /// The ending asked for when the delay is over.
    virtual EndingTypes Ending() const = 0;
    virtual bool Condition() const { return true; }
    virtual void OnOpen() {}
};

/// Reached with the anvil: the Anvil ending a second later.
class AnvilEndTrigger : public FirstEntryEndTrigger {
public:
    static void Describe(Engine::TypeBuilder<AnvilEndTrigger>& t);

protected:
    float Delay() const override { return 1; }
    EndingTypes Ending() const override { return EndingTypes::Anvil; }
};

/// The stairs ending: only a hero too heavy to jump (full jump at most 0.8) counts; 5 s later.
class StairsEndTrigger : public FirstEntryEndTrigger {
public:
    static constexpr float kMaxJumpHeight = 0.8f;

    static void Describe(Engine::TypeBuilder<StairsEndTrigger>& t);

protected:
    float Delay() const override { return 5; }
    EndingTypes Ending() const override { return EndingTypes::Stairs; }
    bool Condition() const override;
};

/// The lava pit: the LavaPit ending 6 s after the fall.
class LavaPitEndTrigger : public FirstEntryEndTrigger {
public:
    static void Describe(Engine::TypeBuilder<LavaPitEndTrigger>& t);

protected:
    float Delay() const override { return 6; }
    EndingTypes Ending() const override { return EndingTypes::LavaPit; }
};

/// The princess: a second later, PrincessNoEquipment when the hero then carries the shield, else
/// Princess.
class PrincessEndTrigger : public FirstEntryEndTrigger {
public:
    static void Describe(Engine::TypeBuilder<PrincessEndTrigger>& t);

protected:
    float Delay() const override { return 1; }
    EndingTypes Ending() const override;
};

/// The treasure chest: it opens at once, the Treasure ending a second later.
class TreasureChest : public FirstEntryEndTrigger {
public:
    Engine::SpriteRef openSprite;

    static void Describe(Engine::TypeBuilder<TreasureChest>& t);

protected:
    float Delay() const override { return 1; }
    EndingTypes Ending() const override { return EndingTypes::Treasure; }
    void OnOpen() override;
};

/// Off the cliff: the Cliff ending at once.
class CliffEnding : public FirstEntryEndTrigger {
public:
    static void Describe(Engine::TypeBuilder<CliffEnding>& t);

protected:
    float Delay() const override { return 0; }
    EndingTypes Ending() const override { return EndingTypes::Cliff; }
};

}  // namespace Proto
