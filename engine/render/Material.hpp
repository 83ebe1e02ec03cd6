#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/render/Image.hpp"
#include "engine/serialization/Resource.hpp"

namespace Engine {

template <class T> class TypeBuilder;
struct RenderView;

/// How a material draws what goes through it. `Tint` multiplies every pixel by the colour;
/// `Reveal` also shows only the left part of a drawn picture, as far across it as the float
/// property "_Ammount" says (0 nothing, 1 all): a wipe that a transition drives.
PIXELRUN_ENUM(MaterialShader, int, Tint, Reveal)

/// What a picture is drawn through: each pixel's red, green and blue are multiplied by those
/// of `color` (white leaves the picture as it is; the colour's alpha is not used). A data
/// asset, so that several passes share one file ("Materials/Dusk"). Named float properties
/// drive its shader; a component that changes them for itself works on its own copy.
class Material : public DataAsset {
public:
    Color color = Color::White();
    MaterialShader shader = MaterialShader::Tint;
    std::map<std::string, float> floats;

    /// The pixel `p` drawn through this material (its alpha kept).
    Color32 Shade(Color32 p) const;

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    /// The property's value, or `fallback` when the material has none of that name.
    float GetFloat(const std::string& name, float fallback = 0) const;
    /// How much of a drawn picture shows, from its left edge (0..1): all of it but for `Reveal`.
    float RevealedPart() const;

    static void Describe(TypeBuilder<Material>& t);
};

using MaterialRef = std::shared_ptr<Material>;

/// Copies the picture inside the camera's viewport onto itself through `material`, in place
/// (a full-picture material pass; pixels outside the viewport are left alone).
void Blit(RenderView& view, const Material& material);

}  // namespace Engine
