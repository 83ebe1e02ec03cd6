#pragma once
#include <string>
#include "engine/audio/AudioLowPassFilter.hpp"
#include "engine/audio/AudioSource.hpp"

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/tween/Tween.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}  // namespace Engine

namespace Brem {

/// The scene's music: an audio source and a low-pass filter on its object. Everything else
/// changes the music through the static operations, which do nothing while the scene has no
/// director. A switch fades the clip out, waits a moment in silence and starts the new clip; it
/// runs on real time, so it completes in a paused game. A stop fades out on game time and holds
/// while the game is paused. A clip with a loop point plays once from its start and from then
/// on repeats only the part from the loop point to its end.
class MusicDirector : public Engine::Component {
public:
    /// The cutoff while the music is not muffled (Hz).
    static constexpr float MaxCutoffFrequency = 22000;

    /// Base time of a switch: 71 % of it is the default fade-out, 29 % the silence before the
    /// new clip.
    float fadeTime = 0.35f;
    /// Time of a change of the low-pass cutoff.
    float lowPasssFadeTime = 0.35f;
    /// The cutoff while muffled (Hz).
    float lowPasssCutoffFrequency = 600;
    /// The play position is frozen at `stuckTime`.
    bool stuck = false;
    float stuckTime = 0;

    /// The scene's director; nullptr while there is none.
    static MusicDirector* Instance();

    /// Switches to `clip` (none: silence) after a fade-out of `fadeoutTime` seconds (negative:
    /// the default). `loopAt`: the loop point in seconds; negative plays the clip once.
    static void SwitchMusic(Engine::AudioClipRef clip, float loopAt, float fadeoutTime);
    /// Fades the music out over `fadeoutTime` seconds (negative: the default) on game time; the
    /// clip stays assigned and plays on silently.
    static void StopMusic(float fadeoutTime);
    /// Muffles (true) or clears (false) the music over `lowPasssFadeTime` of real time.
    static void LowPassFilter(bool activate);
    /// Freezes the play position where it is now, for good.
    static void StuckMusic();
    /// The name of the clip asked for last; "" after a stop or a switch to no clip.
    static const std::string& CurrentClipName();

    /// The clip on the music source.
    const Engine::AudioClipRef& CurrentClip() const;
    /// Loop point of the current clip; 0 means no intro handling.
    float LoopAt() const { return loopAt_; }
    void SetLoopAt(float seconds) { loopAt_ = seconds; }
    /// The current clip is still in its first pass (its intro has not been skipped yet).
    bool FirstLoop() const { return firstLoop_; }

    Engine::AudioSource* MusicSource() const { return musicSource_.Get(); }
    Engine::AudioLowPassFilter* LowPass() const { return lowPassFilter_.Get(); }
    /// The running switch or stop, and the running cutoff change (inactive when none).
    const Engine::Sequence& MusicFade() const { return musicFade_; }
    const Engine::Tween& LowPassFade() const { return lowPassFade_; }

    static void Describe(Engine::TypeBuilder<MusicDirector>& t);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Switch(Engine::AudioClipRef clip, float loopAt, float fadeoutTime);
    void Stop(float fadeoutTime);
    void SetLowPass(bool activate);
    void Freeze();
    void CompleteFade();

    Engine::Handle<Engine::AudioSource> musicSource_;
    Engine::Handle<Engine::AudioLowPassFilter> lowPassFilter_;
    float loopAt_ = 0;
    bool firstLoop_ = false;
    Engine::Sequence musicFade_;
    Engine::Tween lowPassFade_;
};

/// Fades the music out when its scene binding calls Activate_.
class FadeoutMusic : public Engine::Component {
public:
    float timeToFade = 3;

    void Activate_();

    static void Describe(Engine::TypeBuilder<FadeoutMusic>& t);
};

}  // namespace Brem
