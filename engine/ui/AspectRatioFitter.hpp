#pragma once
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Keeps its rectangle at a width-to-height ratio: the width sets the height, the height sets
/// the width, or the rectangle is the largest that fits inside its parent (or the smallest that
/// covers it), centred. A disabled fitter leaves the rectangle as it last made it.
class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
public:
    AspectMode aspectMode = AspectMode::None;
    /// Width divided by height.
    float aspectRatio = 1;

    void SetLayout(int axis) override;

    static void Describe(TypeBuilder<AspectRatioFitter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
