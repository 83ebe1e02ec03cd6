/*
 * Gives narration options actions to call: leave the run, play a cinematic, or start the final
 * sequence. The first two pass straight on to other parts, while the final sequence is a timed
 * chain held in one tween sequence. That sequence is killed when it is started again and when the
 * component is destroyed.
 */
#include "presentation/narration/NarrationInteractionBehaviours.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/cinematics/CinematicManager.hpp"
#include "presentation/narration/GameplayLinks.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Brem {

void NarrationInteractionBehaviours::Describe(Engine::TypeBuilder<NarrationInteractionBehaviours>& t) {
    t.Field("transformIntoDarkLordCinematic", &NarrationInteractionBehaviours::transformIntoDarkLordCinematic)
        .Field("cameraEndingPath", &NarrationInteractionBehaviours::cameraEndingPath)
        .Field("darkLordPlayingPiano", &NarrationInteractionBehaviours::darkLordPlayingPiano)
        .Field("cameraRectTarget", &NarrationInteractionBehaviours::cameraRectTarget)
        .Field("timeToMoveRect", &NarrationInteractionBehaviours::timeToMoveRect);
}

void NarrationInteractionBehaviours::GoToMainMenu() { GameplayLinks::EndGame(true); }

void NarrationInteractionBehaviours::TransformIntoDarkLord() {
    if (CinematicManager* cinematic = transformIntoDarkLordCinematic.Get()) cinematic->Play();
}

void NarrationInteractionBehaviours::StartToPlayPiano() {
    // A second call drops the sequence in progress, so the wait starts over and the events are not
    // raised twice by overlapping runs.
    piano_.Kill();
    piano_ = Engine::Tweens::NewSequence();
    // With the default times, the two events go out at 2 seconds, and the piano and the camera
    // path start at 4, once the time given to the viewport change has passed.
    piano_.AppendInterval(PianoDelay)
        .AppendCallback([this] {
            Services::Events::Trigger<Services::E_StartFinalCinematic>();
            Services::Events::Trigger<Services::E_CameraPrepareForCredits>({timeToMoveRect, cameraRectTarget});
        })
        .AppendInterval(timeToMoveRect)
        .AppendCallback([this] {
            if (Engine::Animator* piano = darkLordPlayingPiano.Get()) piano->SetTrigger("StartPlay");
            if (CameraEndingPath* path = cameraEndingPath.Get()) path->Run();
        });
    piano_.SetTarget(this);
}

// The callbacks use this component's fields, so the sequence must not outlive it.
void NarrationInteractionBehaviours::OnDestroy() { piano_.Kill(); }

}  // namespace Brem
