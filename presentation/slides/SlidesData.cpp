/*
 * Maps slide show data to its serialized field names and fills a show from a list of sprites.
 */
#include "presentation/slides/SlidesData.hpp"

#include "engine/serialization/TypeRegistry.hpp"

namespace Brem {

void Slide::Describe(Engine::TypeBuilder<Slide>& t) { t.Field("slide", &Slide::slide).Field("time", &Slide::time); }

void SlidesData::FillSprites(const std::vector<Engine::SpriteRef>& sprites) {
    // Slides already present are kept, so repeating a call repeats its slides.
    for (const Engine::SpriteRef& sprite : sprites) slides.push_back(Slide{sprite, 0});
}

void SlidesData::Describe(Engine::TypeBuilder<SlidesData>& t) {
    t.Field("clip", &SlidesData::clip).Field("slides", &SlidesData::slides);
}

}  // namespace Brem
