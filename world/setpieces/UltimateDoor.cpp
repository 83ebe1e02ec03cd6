/*
 * Raises a door in steps while its switch is occupied and drops it again when a close trigger is
 * entered. Trigger-stay events call OpenContinously repeatedly, and the raising flag lets one step
 * finish before the next begins. The height follows from openAmount, which unlocked endings cap
 * and Close resets. The scene events fire when the tweens complete, not when the calls are made.
 */
#include "world/setpieces/UltimateDoor.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"

namespace Brem {

void UltimateDoor::Describe(Engine::TypeBuilder<UltimateDoor>& t) {
    t.Field("raisingAudioSource", &UltimateDoor::raisingAudioSource)
        .Field("delayBetweenSounds", &UltimateDoor::delayBetweenSounds)
        .Field("maxAmount", &UltimateDoor::maxAmount)
        .Field("raisingStepTime", &UltimateDoor::raisingStepTime)
        .Field("OnDoorClose", &UltimateDoor::OnDoorClose)
        .Field("OnDoorOpened", &UltimateDoor::OnDoorOpened);
}

void UltimateDoor::Start() {
    startPosition = GetTransform().Position();
    finalPosition = startPosition + Engine::Vec3{0, Travel, 0};
    // Without the service the count keeps its default of 0, and the door does not rise.
    if (auto progression = Core::Get<Services::IProgressionService>())
        unlockedEndings = progression->UnlockedEndingsCount();
}

void UltimateDoor::OpenContinously() {
    if (raising || fullyRaised || openAmount >= unlockedEndings) return;
    ++openAmount;
    // With maxAmount at 99, step 33 gives a share of 1/3, about 3.83 of the 11.5 units of travel.
    // The clamp stops the door at finalPosition.
    const float share = std::clamp(static_cast<float>(openAmount) / static_cast<float>(maxAmount), 0.0f, 1.0f);
    const float y = Engine::Vec3::Lerp(startPosition, finalPosition, share).y;
    tweener.Kill();
    raising = true;
    // Set as the last step begins, so an unforced Close is already refused during it, while
    // OnDoorOpened waits for its end.
    if (openAmount >= maxAmount) fullyRaised = true;
    Engine::Handle<UltimateDoor> self(this);
    tweener = Engine::Tweens::MoveY(GetTransform(), y, raisingStepTime).SetEase(Engine::Ease::Linear).OnComplete([self] {
        UltimateDoor* door = self.Get();
        if (!door) return;
        // Restarts a sound still playing only once it has run for delayBetweenSounds, so quick
        // steps do not cut it short.
        if (Engine::AudioSource* sound = door->raisingAudioSource.Get())
            if (!sound->IsPlaying() || sound->Time() >= door->delayBetweenSounds) sound->Play();
        door->raising = false;
        if (door->fullyRaised) door->OnDoorOpened.Invoke();
    });
}

void UltimateDoor::Close(bool forceClose) {
    if ((fullyRaised && !forceClose) || openAmount <= 0) return;
    // Cleared here because the step's own callback may not run once it is killed, and a flag left
    // set would block every later step.
    raising = false;
    fullyRaised = false;
    // With the count back at 0 the door can be raised again even while it is falling;
    // OpenContinously then kills the fall.
    openAmount = 0;
    tweener.Kill();
    Engine::Handle<UltimateDoor> self(this);
    tweener = Engine::Tweens::MoveY(GetTransform(), startPosition.y, 0.5).SetEase(Engine::Ease::InExpo).OnComplete([self] {
        if (UltimateDoor* door = self.Get()) door->OnDoorClose.Invoke();
    });
}

void UltimateDoorSwitch::OnTriggerStay2D(Engine::Collider2D&) {
    if (UltimateDoor* door = ultimateDoor.Get()) door->OpenContinously();
}

void UltimateDoorCloseTrigger::OnTriggerEnter2D(Engine::Collider2D&) {
    if (UltimateDoor* door = ultimateDoor.Get()) door->Close(forceClose);
}

void UltimateDoorTile::Start() {
    Engine::SceneObject* marker = unlockedMarker.Get();
    if (!marker) return;
    // Sibling indices start at 0 and endings at 1, so the order of the tiles under their parent
    // matters.
    const int ending = GetTransform().GetSiblingIndex() + 1;
    bool unlocked = false;
    if (auto progression = Core::Get<Services::IProgressionService>())
        unlocked = progression->IsEndingUnlocked(static_cast<EndingTypes>(ending));
    marker->SetActive(unlocked);
}

}  // namespace Brem
