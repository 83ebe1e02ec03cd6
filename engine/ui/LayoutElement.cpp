/*
 * Registers the hand-set layout sizes by name with the type registry and keeps UILayout's count of
 * layout components up to date.
 */
#include "engine/ui/LayoutElement.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/UILayout.hpp"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

// Enabling adds one and disabling takes it away again, so the two calls must stay paired or the
// count in UILayout drifts.
void LayoutElement::OnEnable() { UILayout::CountLayoutComponent(1); }
void LayoutElement::OnDisable() { UILayout::CountLayoutComponent(-1); }

}  // namespace Engine
