#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

/// The pictures a rich-text label may place inline by name (<sprite name="...">).
class TextSpriteAsset : public DataAsset {
public:
    std::vector<SpriteRef> sprites;

    static void Describe(TypeBuilder<TextSpriteAsset>& t) { t.Field("sprites", &TextSpriteAsset::sprites); }
};

}  // namespace Engine
