#pragma once
#include "run/hero/Launchable.hpp"

namespace Brem {

/// A cannonball: a launchable that only blocks the hero's input while it is loaded. Carried items
/// that a cannon may fire in the hero's place (the bomb, the princess) carry one on their
/// templates, which the run loads: so it lives beside the hero's own launchable.
class CannonballLaunchable : public Launchable {
public:
    void OnCannonFail() override {}

protected:
    void HideReal() override;
    void ShowReal() override {}
    void OnPathEnded() override {}
    void OnPathStart() override {}
};

}  // namespace Brem
