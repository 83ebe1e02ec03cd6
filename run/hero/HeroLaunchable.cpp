/*
 * Hides, shows and hands input back to the hero through a handle filled on waking, so those steps
 * drop out once the hero is gone, while the covers and the failed-shot ending do not depend on it.
 */
#include "run/hero/HeroLaunchable.hpp"

#include "engine/SceneObject.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/contracts/WorldServices.hpp"

namespace Brem {

void HeroLaunchable::Awake() { hero_ = GetComponent<Hero>(); }

void HeroLaunchable::HideReal() {
    if (Hero* h = hero_.Get()) h->SetVisible(false);
}

void HeroLaunchable::ShowReal() {
    if (Hero* h = hero_.Get()) h->SetVisible(true);
}

void HeroLaunchable::OnPathStart() { Services::ITilemapCoversManager::EnableCovers(false, false); }

void HeroLaunchable::OnPathEnded() {
    // Ends one disable; input stays off while others are open.
    if (Hero* h = hero_.Get()) h->Manipulator().EndDisabledInput();
    Services::ITilemapCoversManager::EnableCovers(true, true);
}

void HeroLaunchable::OnCannonFail() { GameplayDirector::LoadEnding(EndingTypes::FaultyCannonShot, FailedShotDelay); }

}  // namespace Brem
