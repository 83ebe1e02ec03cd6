/*
 * Counts the chickens picked up and, once there are enough, brings the game to its end: pause and
 * input are blocked, an optional goal is unlocked, the destruction of the game is announced and a
 * countdown leads to the title. Awake prepares both ends of this path, the subscription that feeds
 * OnItemPicked and the countdown that it starts. The sound runs on a timer of its own, so the two
 * are matched only through the countdown's target.
 */
#include "world/characters/ChickenPickerDirector.hpp"

#include "engine/SceneObject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/gameplay/GameplayDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/Countdown.hpp"

namespace Brem {

void ChickenPickerDirector::Describe(Engine::TypeBuilder<ChickenPickerDirector>& t) {
    t.Field("On2ChickenPickedOptionalProgression", &ChickenPickerDirector::On2ChickenPickedOptionalProgression)
        .Field("maxChickens", &ChickenPickerDirector::maxChickens)
        .Field("delayWhenExplossionEnds", &ChickenPickerDirector::delayWhenExplossionEnds)
        .Field("explossion", &ChickenPickerDirector::explossion);
}

void ChickenPickerDirector::Awake() {
    countdown = std::make_shared<UnscaledTimeCountdown>();
    float clip = 0;
    if (Engine::AudioSource* source = explossion.Get())
        if (source->Clip()) clip = source->Clip()->Length();
    // A missing source or clip counts as length 0, which leaves just the delay. A clip of 3 and a
    // delay of 2 give a target of 5; the sound starts 1 after the countdown and ends at 4, so 1 is
    // left before the title.
    countdown->SetTarget(clip + static_cast<float>(delayWhenExplossionEnds));
    timeoutToken_ = countdown->OnTimeout.Add([] {
        if (auto scenes = Core::Get<Services::ISceneService>()) scenes->GoToTitle();
    });
    // The subscription holds a handle and not the bare pointer, so an event that arrives after the
    // director is destroyed does nothing.
    Engine::Handle<ChickenPickerDirector> self(this);
    Services::Events::Subscribe<Services::E_ItemPicked>(
        &Owner(), std::function<void(const Services::E_ItemPicked&)>([self](const Services::E_ItemPicked& e) {
            if (ChickenPickerDirector* director = self.Get()) director->OnItemPicked(e);
        }));
}

void ChickenPickerDirector::OnDestroy() {
    // The countdown ticks on the engine's frame event: a scene left before the timeout must
    // not send the game to the title from the next one.
    if (countdown) countdown->Stop();
}

void ChickenPickerDirector::OnItemPicked(const Services::E_ItemPicked& e) {
    if (e.item != ItemTypes::Chicken) return;
    ++currentChickens;
    // With a maximum of 2, the first chicken stops here and the second goes on to the ending.
    if (currentChickens < maxChickens) return;
    // Copied out of the member so that the delayed callback depends on the audio source alone and
    // not on this director.
    Engine::Handle<Engine::AudioSource> sound = explossion;
    Engine::Tweens::NewSequence().AppendInterval(1).AppendCallback([sound] {
        if (Engine::AudioSource* s = sound.Get()) s->Play();
    });
    MusicDirector::StopMusic(-1);
    if (GameplayDirector* director = GameplayDirector::Instance()) director->SetPauseBlocked(true);
    if (Hero* hero = Hero::Instance()) hero->BlockInput();
    if (auto goals = Core::Get<Services::IOptionalProgressionService>()) goals->Unlock(On2ChickenPickedOptionalProgression);
    Services::Events::Trigger<Services::E_DestroyGame>();
    // From here the timeout handler added in Awake takes over, unless OnDestroy stops the
    // countdown first.
    countdown->Start();
}

}  // namespace Brem
