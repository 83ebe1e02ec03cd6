#pragma once
#include "engine/render/SpriteTarget.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// A picture in its element's rectangle: the sprite stretched over the rectangle (or fitted
/// into it with `preserveAspect`), multiplied by the colour; without a sprite, the rectangle in
/// the colour. A filled image shows the part of itself that its fill amount uncovers (0 none, 1
/// all), along x, along y or around its centre from the fill origin, as bars and countdown rings
/// do. Its preferred layout size is its sprite's size in pixels.
class UIImage : public Graphic, public ILayoutElement, public ISpriteTarget {
public:
    SpriteRef sprite;
    ImageType imageType = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1;
    /// Radial fills turn clockwise (on the screen) from the origin.
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount; }
    /// The part of `r` that the fill uncovers: all of it unless the image fills along x or y.
    Rect FilledPart(Rect r) const;
    /// Kept within 0..1.
    void SetFillAmount(float amount);

    /// A sprite shown instead of `sprite` while set (a selectable's sprite swap); none shows
    /// `sprite` again.
    void SetOverrideSprite(SpriteRef s) { override_ = std::move(s); }
    const SpriteRef& OverrideSprite() const { return override_; }
    /// The sprite drawn now.
    const SpriteRef& ActiveSprite() const { return override_ ? override_ : sprite; }
    /// An animator on the image's object plays its frames as `sprite`.
    SpriteRef& AnimatedSprite() override { return sprite; }

    void Paint(CanvasPainter& painter, const CanvasItem& item) override;

    float MinSize(int) const override { return 0; }
    float PreferredSize(int axis) const override;
    float FlexibleSize(int) const override { return -1; }

    static void Describe(TypeBuilder<UIImage>& t);

private:
    SpriteRef override_;
};

}  // namespace Engine
