#pragma once
#include "run/hero/Launchable.hpp"

namespace Brem {

class Hero;

/// The hero's launchable, beside the hero on its object: the hero is hidden while its dummy is
/// loaded, the hidden places' covers are off during the flight, and the hero gets its input back
/// (the cannon took it) when it lands. A failed shot ends the run.
class HeroLaunchable : public Launchable {
public:
    static constexpr float FailedShotDelay = 0.5f;

    Hero* GetHero() const { return hero_.Get(); }
    void OnCannonFail() override;

protected:
    void Awake() override;
    void HideReal() override;
    void ShowReal() override;
    void OnPathEnded() override;
    void OnPathStart() override;

private:
    Engine::Handle<Hero> hero_;
};

}  // namespace Brem
