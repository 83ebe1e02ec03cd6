#pragma once
#include "character/common/HandlerList.hpp"
#include "engine/Component.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

class Character;

/// A character's gravity: it supplies the gravity value the character reports and moves the
/// character vertically each frame in which the active movement wants gravity.
class Gravity : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Gravity>& t);

    /// Take the engine's global 2D gravity instead of the own value.
    bool usePhysics2dGravity = false;
    /// Units per second squared; negative is down.
    float gravity = -20.0f;

    virtual float Value() const;
    virtual bool IsGravityFlipped() const { return false; }
    virtual void Init(Character& character) { character_ = &character; }
    /// Accelerates the character, clamps the fall at its terminal velocity, then moves it by its
    /// vertical velocity over the frame, along its own axes.
    virtual void ApplyGravity();

    Character* GetCharacter() const { return character_; }

protected:
    Character* character_ = nullptr;
};

/// Gravity that an action button can turn upside down.
class FlippableGravity : public Gravity {
public:
    static void Describe(Engine::TypeBuilder<FlippableGravity>& t);

    /// The action button that flips gravity; negative disables the button.
    int gravityFlipActionKey = -1;
    /// Turn the character's scene object by 180 degrees on each flip.
    bool flipCharacterImmediately = false;
    /// A world-space vertical nudge on each flip.
    float bumpSpriteInY = 0;

    HandlerList<EventArgs> GravityFlipped;

    bool IsGravityFlipped() const override { return gravityIsFlipped; }
    virtual void FlipGravity();

protected:
    void Update() override;

    bool gravityIsFlipped = false;
};

}  // namespace Stridekit
