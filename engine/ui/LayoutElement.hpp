#pragma once
#include "engine/ui/LayoutInterfaces.hpp"
#include "engine/ui/UIBehaviour.hpp"

namespace Engine {

template <class T> class TypeBuilder;

/// Sizes given by hand to its object for the layout groups: any value of 0 or more wins over
/// the sizes of the object's other layout elements (an image's sprite size, a text's size, a
/// layout group's content). With `ignoreLayout` the object stays out of its parent's layout
/// group altogether and keeps the place and size it has.
class LayoutElement : public UIBehaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    static void Describe(TypeBuilder<LayoutElement>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
