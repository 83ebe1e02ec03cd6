#pragma once
#include <functional>

#include "services/util/Chronometer.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Tells when the player has given no input (keys, buttons, sticks or the touch controls) for
/// more than `time` seconds of game time, once per quiet spell, and when input comes again.
/// Its owner steps it every frame; time stands still while the game is paused.
class UIInputInactivityDetector {
public:
    static void Describe(Engine::TypeBuilder<UIInputInactivityDetector>& t);

    std::function<void()> OnInactivityEnter;
    std::function<void()> OnInactivityExit;
    float time = 2;

    void Init();
    void Step();
    bool Inactive() const { return inactive_; }

private:
    static bool AnyInput();

    Chronometer chronometer_{false, false};
    bool inactive_ = false;
};

}  // namespace Brem
