#pragma once
#include <memory>

#include "engine/Math.hpp"
#include "engine/render/Image.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {

template <class T> class TypeBuilder;
struct RenderView;

/// What a picture is drawn through: each pixel's red, green and blue are multiplied by those
/// of `color` (white leaves the picture as it is; the colour's alpha is not used). A data
/// asset, so that several passes share one file ("Materials/Dusk").
class Material : public DataAsset {
public:
    Color color = Color::White();

    /// The pixel `p` drawn through this material (its alpha kept).
    Color32 Shade(Color32 p) const;

    static void Describe(TypeBuilder<Material>& t);
};

using MaterialRef = std::shared_ptr<Material>;

/// Copies the picture inside the camera's viewport onto itself through `material`, in place
/// (a full-picture material pass; pixels outside the viewport are left alone).
void Blit(RenderView& view, const Material& material);

}  // namespace Engine
