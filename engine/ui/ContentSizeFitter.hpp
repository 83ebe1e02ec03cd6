#pragma once
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "engine/ui/UITypes.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Sizes its own rectangle to the minimum or preferred layout size of its object (for example
/// a list that grows with its layout group's children, or a label that grows with its text).
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;

    static void Describe(TypeBuilder<ContentSizeFitter>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
