#pragma once
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

/// A picture cut into named sprites: the frames of a sheet, each with its rectangle, pivot and
/// name, in the order they are listed.
class SpriteSheetAsset : public DataAsset {
public:
    std::vector<SpriteRef> sprites;

    static void Describe(TypeBuilder<SpriteSheetAsset>& t) { t.Field("sprites", &SpriteSheetAsset::sprites); }
};

}  // namespace Engine
