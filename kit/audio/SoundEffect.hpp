#pragma once
#include <vector>

#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Stridekit {

/// A one-shot sound of the kit, played through the audio source on its object at the kit's
/// sound-effect volume (times the source's own volume with multiplyVolume).
class SoundEffect : public Engine::Component, public ISoundEffect {
public:
    bool multiplyVolume = true;
    /// Given to the source when it plays; none plays the source's own clip. Set in code.
    Engine::AudioClipRef clip;
    bool playOnStart = false;

    virtual void Init();
    virtual void UpdateVolume();
    /// Plays the clip from the start (the source is stopped and given the clip first when it
    /// holds another).
    void Play() override;

    float OriginalVolume() const { return originalVolume_; }
    Engine::AudioSource* Source() const { return audioSource_.Get(); }

    /// The enabled sound effects, in creation order.
    static const std::vector<Engine::Handle<SoundEffect>>& Enabled();

    static void Describe(Engine::TypeBuilder<SoundEffect>& t) {
        t.Field("multiplyVolume", &SoundEffect::multiplyVolume).Field("playOnStart", &SoundEffect::playOnStart);
    }

protected:
    void OnEnable() override;
    void Start() override { Init(); }
    void OnDisable() override;

private:
    float originalVolume_ = 1;
    bool initialised_ = false;
    Engine::Handle<Engine::AudioSource> audioSource_;
};

}  // namespace Stridekit
