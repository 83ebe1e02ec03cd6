#pragma once
#include "engine/Math.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

template <class T> class TypeBuilder;
class CanvasPainter;
struct CanvasItem;

/// Something a canvas draws in its element's rectangle, in a colour, and that pointer rays can
/// hit (when `raycastTarget` is set). The colour and its alpha have plain getters and setters
/// for tweens. A selectable's transition tints a graphic on top of its colour (the two multiply),
/// so a tween of the colour and a button's state do not fight.
class Graphic : public UIBehaviour {
public:
    Color color = Color::White();
    /// Pointer rays stop on this graphic (and its object takes the pointer's events).
    bool raycastTarget = true;
    /// What the graphic is drawn through (none: drawn as it is). The asset is shared; what the
    /// graphic changes for itself goes into its own copy (RenderMaterial).
    MaterialRef material;

    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    /// The tint of a selectable's state: moves to `target` over `duration` seconds (at once for
    /// 0), on unscaled time unless `useScaledTime`.
    void CrossFadeTint(Color target, float duration, bool useScaledTime = false);
    Color Tint() const { return tint_; }

    /// Draws the graphic for one placement worked out by its canvas.
    virtual void Paint(CanvasPainter& painter, const CanvasItem& item) = 0;
    /// Whether a point of the element's own space (pivot at the origin) hits the graphic; the
    /// whole rectangle by default.
    virtual bool HitTest(Vec2 local);

    /// The material for this drawing: a copy of `material` that PrepareMaterial has had its
    /// say on, or none without a material. Made again at every call, so it follows both.
    const Material* RenderMaterial();

    static void Describe(TypeBuilder<Graphic>& t);

protected:
    void Update() override;
    /// Called whenever the render material is prepared, on the graphic's own copy.
    virtual void PrepareMaterial(Material&) {}

private:
    Color tint_ = Color::White();
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    float fadeTime_ = 0;
    float fadeDuration_ = 0;
    bool fadeScaled_ = false;
    Material renderMaterial_;
};

}  // namespace Engine
