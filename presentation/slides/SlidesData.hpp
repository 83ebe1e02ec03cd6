#pragma once
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// One picture of a slide show and the time into the clip at which it is shown.
struct Slide {
    Engine::SpriteRef slide;
    float time = 0;  // seconds into the clip

    static void Describe(Engine::TypeBuilder<Slide>& t);
};

/// A slide show: pictures shown in turn as an audio clip plays.
class SlidesData : public Engine::DataAsset {
public:
    Engine::AudioClipRef clip;
    /// In the order they are shown.
    std::vector<Slide> slides;

    /// Appends one slide per sprite, each at time 0 (the times are set afterwards).
    void FillSprites(const std::vector<Engine::SpriteRef>& sprites);

    static void Describe(Engine::TypeBuilder<SlidesData>& t);
};

}  // namespace Brem
