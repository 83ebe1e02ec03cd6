#include "engine/render/Material.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/CameraEffect.hpp"
#include "engine/render/Framebuffer.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {

namespace {

/// A channel's factor in 0..255 (a colour may be given beyond 0..1; it is clamped).
int Factor(float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

/// v × f / 255 rounded; exact for f = 255 (the value itself) and f = 0.
uint8_t Scale(uint8_t v, int f) { return static_cast<uint8_t>((v * f + 127) / 255); }

}  // namespace

void Material::Describe(TypeBuilder<Material>& t) {
    t.Field("color", &Material::color).Field("shader", &Material::shader).Field("floats", &Material::floats);
}

float Material::GetFloat(const std::string& name, float fallback) const {
    const auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
}

float Material::RevealedPart() const {
    if (shader != MaterialShader::Reveal) return 1;
    const float amount = GetFloat("_Ammount", 1);
    return amount > 0 ? std::min(amount, 1.0f) : 0;  // NaN reveals nothing
}

Color32 Material::Shade(Color32 p) const {
    return {Scale(p.r, Factor(color.r)), Scale(p.g, Factor(color.g)), Scale(p.b, Factor(color.b)), p.a};
}

void Blit(RenderView& view, const Material& material) {
    const std::array<int, 3> f{Factor(material.color.r), Factor(material.color.g), Factor(material.color.b)};
    // A white material copies the picture unchanged: nothing to do.
    if (f[0] == 255 && f[1] == 255 && f[2] == 255) return;
    const RectInt r = ViewportRows(view).Intersect(view.target.Clip());
    Image& image = view.target.GetImage();
    for (int y = 0; y < r.height; ++y) {
        Color32* row = image.Row(r.y + y) + r.x;
        for (int x = 0; x < r.width; ++x) {
            Color32& p = row[x];
            p = {Scale(p.r, f[0]), Scale(p.g, f[1]), Scale(p.b, f[2]), p.a};
        }
    }
}

}  // namespace Engine
