#pragma once
#include <functional>

namespace Engine {

/// Whether the display may dim and go to sleep (the screen saver) while the game runs. The game
/// is often played with a controller alone, which the system does not count as activity, so by
/// default the screen is kept awake while the window is open; allowing sleep hands the choice
/// back to the system's own settings. Main thread only.
class ScreenSleep {
public:
    static bool Allowed();
    /// Remembered, and passed on to the window when there is one.
    static void SetAllowed(bool allowed);
    /// The window applies the setting through this; a new handler is called at once with the
    /// current setting. An empty handler removes it.
    static void SetHandler(std::function<void(bool allowed)> handler);
};

}  // namespace Engine
