/*
 * Steps through a show's pictures by the play position of an audio clip. Awake finds the renderer
 * and audio source, and Start hides the picture and hands over the clip. Play, Pause, Unpause and
 * Stop move the state and switch the component on or off with it. Update changes pictures and
 * detects the clip's end.
 */
#include "presentation/slides/SlidesPlayer.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void SlidesPlayer::Describe(Engine::TypeBuilder<SlidesPlayer>& t) { t.Field("slideshow", &SlidesPlayer::slideshow); }

void SlidesPlayer::Awake() {
    renderer_ = Engine::Handle<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    audio_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
}

void SlidesPlayer::Start() {
    if (Engine::SpriteRenderer* r = renderer_.Get()) r->SetEnabled(false);
    // With no show assigned the component switches itself off, and Play refuses to start.
    if (!slideshow) {
        SetEnabled(false);
        return;
    }
    // The count is taken once, so slides added later are not reached by Update.
    totalSteps_ = static_cast<int>(slideshow->slides.size());
    if (Engine::AudioSource* a = audio_.Get()) a->SetClip(slideshow->clip);
}

void SlidesPlayer::Show(const Slide& slide) {
    if (Engine::SpriteRenderer* r = renderer_.Get()) r->sprite = slide.slide;
}

void SlidesPlayer::Play() {
    // Without a show there is nothing to play: the player stays off.
    if (state_ != States::Stop || !slideshow) return;
    if (Engine::SpriteRenderer* r = renderer_.Get()) r->SetEnabled(true);
    if (Engine::AudioSource* a = audio_.Get()) a->Play();
    SetEnabled(true);
    state_ = States::Playing;
    // The first slide is shown by Play itself whatever its time, so Update begins with index 1.
    nextStep_ = 1;
    currentSlide_.reset();
    if (slideshow && !slideshow->slides.empty()) Show(slideshow->slides.front());
}

void SlidesPlayer::Pause() {
    if (state_ != States::Playing) return;
    if (Engine::AudioSource* a = audio_.Get()) a->Pause();
    SetEnabled(false);
    state_ = States::Paused;
}

void SlidesPlayer::Unpause() {
    if (state_ != States::Paused) return;
    if (Engine::AudioSource* a = audio_.Get()) a->UnPause();
    SetEnabled(true);
    state_ = States::Playing;
}

void SlidesPlayer::Stop() {
    if (Engine::SpriteRenderer* r = renderer_.Get()) r->SetEnabled(false);
    if (Engine::AudioSource* a = audio_.Get()) a->Stop();
    SetEnabled(false);
    state_ = States::Stop;
}

void SlidesPlayer::Update() {
    Engine::AudioSource* a = audio_.Get();
    const bool playing = a && a->IsPlaying();
    if (playing && nextStep_ < totalSteps_ && slideshow) {
        // The slide is copied once and reused each frame until its time has passed. With a slide
        // at 2.5 seconds, a position of 2.5 still waits and 2.6 shows it.
        if (!currentSlide_ && nextStep_ < static_cast<int>(slideshow->slides.size()))
            currentSlide_ = slideshow->slides[static_cast<size_t>(nextStep_)];
        // One slide a frame: two that fell due together change on successive frames.
        if (currentSlide_ && currentSlide_->time < a->Time()) {
            Show(*currentSlide_);
            currentSlide_.reset();
            ++nextStep_;
        }
    }
    // Pause and Stop take the state off Playing, so silence in this state counts as the end.
    // Without an audio source that happens on the first Update, and slides timed past the clip's
    // end are not shown.
    if (!playing && state_ == States::Playing) {
        // The clip has ended: hidden first, so the handlers see the show over.
        Stop();
        OnFinished.Invoke();
    }
}

}  // namespace Brem
