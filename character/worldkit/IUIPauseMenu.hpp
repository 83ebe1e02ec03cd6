#pragma once

namespace Stridekit::Extras {

/// What the frame clock needs of the world kit's pause menu. The kit's pause menu component
/// implements it; the time manager finds the first one in the scene when it starts.
class IUIPauseMenu {
public:
    virtual ~IUIPauseMenu() = default;
    /// Starts showing the menu (and its inner menu, when it has one).
    virtual void Pause() = 0;
    /// Goes back one level while a sub-menu is open and returns false; otherwise starts hiding
    /// the menu and returns true.
    virtual bool UnPause() = 0;
};

}  // namespace Stridekit::Extras
