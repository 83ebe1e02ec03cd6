#pragma once
#include <memory>

#include "character/worldkit/KitObjects.hpp"
#include "engine/Component.hpp"
#include "engine/Object.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace App {

/// A placeholder sound effect until the game has recorded ones: a tone of `hertz` for `seconds`
/// (sliding to `endHertz` when that is above 0 and differs), played as a one-shot through an
/// audio source on its object, made when there is none. The sound bridges play it.
class ToneSound : public Engine::Component, public Stridekit::ISoundEffect {
public:
    static void Describe(Engine::TypeBuilder<ToneSound>& t);

    float hertz = 440;
    float endHertz = 0;
    float seconds = 0.1f;
    /// 0..1 of the source's volume.
    float volume = 0.5f;

    void Play() override;

    /// Times it has been played.
    int Plays() const { return plays_; }
    const std::shared_ptr<Engine::AudioClip>& Clip();

private:
    std::shared_ptr<Engine::AudioClip> clip_;
    Engine::Handle<Engine::AudioSource> source_;
    int plays_ = 0;
};

}  // namespace App
