#pragma once
#include <array>
#include <memory>

#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"

namespace Stridekit {
class Character;
class Input;
}  // namespace Stridekit

namespace Brem {

/// Whether the player controls the hero: yes, not for a while, or not any more.
PIXELRUN_ENUM(HeroInputState, int, Enabled = 0, Disabled = 1, Blocked = 2)

/// The gate between the player and the hero's character. Temporary disables (a pick-up, a
/// knock-back, an item in use) are counted so that nested ones end in the right order: control
/// comes back when the last one ends. A block (an ending, quitting) overrides them all until it
/// is lifted. Every state change is applied to the character at once: its input is enabled
/// exactly while the state is Enabled. The hero owns its gate through a std::shared_ptr, so that
/// a timed disable still running on the character when the hero goes away does nothing.
class InputManipulator : public std::enable_shared_from_this<InputManipulator> {
public:
    InputManipulator(Stridekit::Character* character, HeroInputState initialState);

    HeroInputState State() const { return state_; }
    /// Stores and applies the state without counting.
    void SetState(HeroInputState state);
    int BlockingCounter() const { return blockingCounter_; }

    /// The character's current input source, and its replacement (the player's or a scripted
    /// one); while the input is disabled the replacement comes back when it is enabled again.
    Stridekit::Input* Input() const;
    void SetInput(Stridekit::Input* input);

    /// Opens one temporary disable.
    void DisableInput();
    /// Closes one temporary disable; the last one gives control back unless the input is blocked.
    /// With none open it only enables the input (unless blocked).
    void EndDisabledInput();
    /// A permanent block on, or off (then Disabled while temporary disables are open).
    void BlockInput(bool block);
    /// A temporary disable that closes by itself after `seconds` of game time (a routine of the
    /// character's component).
    void DisableAtPeriod(float seconds);

private:
    void Apply();

    HeroInputState state_;
    int blockingCounter_ = 0;
    Engine::Handle<Stridekit::Character> character_;
};

}  // namespace Brem
