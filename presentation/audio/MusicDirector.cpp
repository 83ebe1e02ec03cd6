#include "presentation/audio/MusicDirector.hpp"

#include <algorithm>

#include "engine/TimeDomain.hpp"
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"

namespace Brem {

namespace {

Engine::Handle<MusicDirector>& TheInstance() {
    static Engine::Handle<MusicDirector> instance;
    return instance;
}

std::string& TheClipName() {
    static std::string name;
    return name;
}

// Shares of the base time: the default fade-out, then the silence before the new clip.
constexpr float kFadeOutShare = 0.71f;
constexpr float kSilenceShare = 0.29f;

}  // namespace

MusicDirector* MusicDirector::Instance() { return TheInstance().Get(); }

void MusicDirector::SwitchMusic(Engine::AudioClipRef clip, float loopAt, float fadeoutTime) {
    if (MusicDirector* d = Instance()) d->Switch(std::move(clip), loopAt, fadeoutTime);
}

void MusicDirector::StopMusic(float fadeoutTime) {
    if (MusicDirector* d = Instance()) d->Stop(fadeoutTime);
}

void MusicDirector::LowPassFilter(bool activate) {
    if (MusicDirector* d = Instance()) d->SetLowPass(activate);
}

void MusicDirector::StuckMusic() {
    if (MusicDirector* d = Instance()) d->Freeze();
}

const std::string& MusicDirector::CurrentClipName() { return TheClipName(); }

const Engine::AudioClipRef& MusicDirector::CurrentClip() const {
    static const Engine::AudioClipRef none;
    Engine::AudioSource* source = musicSource_.Get();
    return source ? source->Clip() : none;
}

void MusicDirector::Describe(Engine::TypeBuilder<MusicDirector>& t) {
    t.Field("fadeTime", &MusicDirector::fadeTime)
        .Field("lowPasssFadeTime", &MusicDirector::lowPasssFadeTime)
        .Field("lowPasssCutoffFrequency", &MusicDirector::lowPasssCutoffFrequency)
        .Field("stuck", &MusicDirector::stuck)
        .Field("stuckTime", &MusicDirector::stuckTime);
}

void MusicDirector::Awake() {
    TheInstance() = Engine::Handle<MusicDirector>(this);
    musicSource_ = Engine::Handle<Engine::AudioSource>(GetComponent<Engine::AudioSource>());
    // The music is heard through the game mixer's music group, which the music volume sets.
    if (Engine::AudioSource* source = musicSource_.Get(); source && !source->outputAudioMixerGroup) {
        if (const Engine::AudioMixerRef& mixer = Engine::AudioSource::DefaultMixer())
            source->outputAudioMixerGroup = mixer->FindGroup("Music");
    }
    lowPassFilter_ = Engine::Handle<Engine::AudioLowPassFilter>(GetComponent<Engine::AudioLowPassFilter>());
    if (Engine::AudioLowPassFilter* filter = lowPassFilter_.Get()) filter->cutoffFrequency = MaxCutoffFrequency;
    // The name is what the scene's ambience compares the music it wants with. A clip asked for
    // in an earlier scene plays no more, so the name starts from what this scene's source holds.
    const Engine::AudioClipRef& clip = CurrentClip();
    TheClipName() = clip ? clip->Name() : std::string();
}

void MusicDirector::OnDestroy() {
    if (TheInstance().Get() == this) TheInstance() = {};
    musicFade_.Kill();
    lowPassFade_.Kill();
}

void MusicDirector::CompleteFade() {
    // Completing runs the pending step now, so an earlier switch has assigned its clip before a
    // new request starts from it.
    if (musicFade_.IsActive()) musicFade_.Complete();
}

void MusicDirector::Switch(Engine::AudioClipRef clip, float loopAt, float fadeoutTime) {
    CompleteFade();
    TheClipName() = clip ? clip->Name() : std::string();
    if (fadeoutTime < 0) fadeoutTime = fadeTime * kFadeOutShare;
    Engine::AudioSource* source = musicSource_.Get();
    Engine::Handle<MusicDirector> self(this);
    Engine::Sequence fade = Engine::Tweens::NewSequence();
    if (source) fade.Append(Engine::Tweens::Volume(*source, 0, fadeoutTime));
    else fade.AppendInterval(fadeoutTime);
    fade.AppendInterval(fadeTime * kSilenceShare);
    fade.AppendCallback([self, clip = std::move(clip), loopAt] {
        MusicDirector* me = self.Get();
        if (!me) return;
        if (Engine::AudioSource* s = me->musicSource_.Get()) {
            s->SetClip(clip);
            if (clip) s->Play();
            else s->Stop();
            s->volume = 1;
            s->SetTime(0);
            s->loop = loopAt >= 0;
        }
        me->loopAt_ = std::max(0.0f, loopAt);
        me->firstLoop_ = true;
    });
    // Real time: a switch asked for while the game is paused completes all the same.
    fade.SetTimeDomain(Engine::TimeDomain::Unscaled).SetTarget(this);
    musicFade_ = fade;
}

void MusicDirector::Stop(float fadeoutTime) {
    CompleteFade();
    TheClipName().clear();
    if (fadeoutTime < 0) fadeoutTime = fadeTime * kFadeOutShare;
    Engine::Sequence fade = Engine::Tweens::NewSequence();
    if (Engine::AudioSource* source = musicSource_.Get()) fade.Append(Engine::Tweens::Volume(*source, 0, fadeoutTime));
    else fade.AppendInterval(fadeoutTime);
    // Game time: the fade holds while the game is paused.
    fade.SetTarget(this);
    musicFade_ = fade;
}

void MusicDirector::SetLowPass(bool activate) {
    if (lowPassFade_.IsActive()) lowPassFade_.Complete();
    Engine::AudioLowPassFilter* filter = lowPassFilter_.Get();
    if (!filter) {
        lowPassFade_ = {};
        return;
    }
    lowPassFade_ =
        Engine::Tweens::Cutoff(*filter, activate ? lowPasssCutoffFrequency : MaxCutoffFrequency, lowPasssFadeTime)
            .SetTimeDomain(Engine::TimeDomain::Unscaled);
}

void MusicDirector::Freeze() {
    stuck = true;
    Engine::AudioSource* source = musicSource_.Get();
    stuckTime = source ? source->Time() : 0;
}

void MusicDirector::Update() {
    Engine::AudioSource* source = musicSource_.Get();
    if (!source) return;
    if (stuck) {
        source->SetTime(stuckTime);
        return;
    }
    if (loopAt_ <= 0) return;
    const float position = source->Time();
    if (!firstLoop_ && position < loopAt_) {
        // The source has wrapped to the start: the intro is played only once.
        source->SetTime(loopAt_);
        return;
    }
    if (firstLoop_ && position > loopAt_) firstLoop_ = false;
}

void FadeoutMusic::Activate_() { MusicDirector::StopMusic(timeToFade); }

void FadeoutMusic::Describe(Engine::TypeBuilder<FadeoutMusic>& t) { t.Field("timeToFade", &FadeoutMusic::timeToFade); }

}  // namespace Brem
