/*
 * Fades a sprite in and swaps the music when the hero enters, and undoes both when he leaves.
 * Enter and exit share one sequence: each kills the running one before building its own, so the
 * later event wins. The music to give back is read from the music director on entry and held until
 * the exit. The optional unlock and narration ride on the entry's sequence, so leaving before
 * their time cancels them.
 */
#include "world/areas/FadeSpriteArea.hpp"

#include <memory>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/audio/MusicDirector.hpp"
#include "run/hero/Hero.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void FadeSpriteArea::Describe(Engine::TypeBuilder<FadeSpriteArea>& t) {
    t.Field("renderer", &FadeSpriteArea::renderer)
        .Field("fadeTime", &FadeSpriteArea::fadeTime)
        .Field("unFadeTime", &FadeSpriteArea::unFadeTime)
        .Field("unlockProgressionID", &FadeSpriteArea::unlockProgressionID)
        .Field("unlockProgressionAt", &FadeSpriteArea::unlockProgressionAt)
        .Field("narrationOnEndTransition", &FadeSpriteArea::narrationOnEndTransition)
        .Field("hdMusic", &FadeSpriteArea::hdMusic)
        .Field("hdLoopAt", &FadeSpriteArea::hdLoopAt);
}

void FadeSpriteArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    if (!collider.Owner().GetComponent<Hero>()) return;
    // Only the first entry remembers the music: a second one (another collider of the hero, or
    // an entry before the exit) would remember this area's own music and never give the
    // level's back.
    if (!heroInside_) {
        const MusicDirector* director = MusicDirector::Instance();
        previousMusic = director ? director->CurrentClip() : nullptr;
        previousLoopAt = director ? director->LoopAt() : 0;
    }
    heroInside_ = true;
    // Stops a fade still under way, so that two sequences don't pull the same sprite in opposite
    // directions.
    sequence.Kill(false);
    sequence = Engine::Tweens::NewSequence();
    // The wait takes half of fadeTime and the fade the other half: with fadeTime 1 the music
    // switches at 0.5 seconds and the sprite is fully shown at 1.
    sequence.AppendInterval(fadeTime * 0.5f);
    const Engine::AudioClipRef music = hdMusic;
    const float loopAt = hdLoopAt;
    sequence.AppendCallback([music, loopAt] { MusicDirector::SwitchMusic(music, loopAt, -1); });
    if (Engine::SpriteRenderer* r = renderer.Get()) sequence.Append(Engine::Tweens::Fade(*r, 1, fadeTime * 0.5f));
    if (!unlockProgressionID.empty()) {
        const std::string id = unlockProgressionID;
        const std::string term = narrationOnEndTransition;
        // Inserted at a time counted from the sequence's start, not appended, so it need not wait
        // for the fade: at 0.25 with fadeTime 1 it runs before the music switches.
        sequence.InsertCallback(unlockProgressionAt, [id, term] {
            if (auto goals = Core::Get<Services::IOptionalProgressionService>()) goals->Unlock(id);
            auto narrate = std::make_shared<Services::E_Narrate>();
            narrate->behaviour = Services::NarrationBehaviour::Secuential;
            if (auto localization = Core::Get<Services::ILocalizationService>())
                narrate->text = localization->GetLocalizedString(term);
            Services::Events::Trigger<Services::E_Narrate>(narrate);
        });
    }
    sequence.SetTarget(this);
}

void FadeSpriteArea::OnTriggerExitAction(Engine::Collider2D& collider) {
    if (!collider.Owner().GetComponent<Hero>()) return;
    heroInside_ = false;
    // Runs at once, outside the sequence, so the old music does not wait for the fade-out.
    MusicDirector::SwitchMusic(previousMusic, previousLoopAt, -1);
    sequence.Kill(false);
    sequence = Engine::Tweens::NewSequence();
    if (Engine::SpriteRenderer* r = renderer.Get()) sequence.Append(Engine::Tweens::Fade(*r, 0, unFadeTime));
    sequence.SetTarget(this);
}

}  // namespace Brem
