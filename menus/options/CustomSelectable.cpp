/*
 * Resolves navigation in each direction by trying the neighbour set in code first and the base
 * class's search second. A neighbour that is gone, inactive or disabled counts as unset, so the
 * focus does not land on an option that cannot take it.
 */
#include "menus/options/CustomSelectable.hpp"

namespace Brem {

Engine::Selectable* CustomSelectable::FindSelectableOnUp() {
    if (Engine::Selectable* s = upSelectable.Get(); s && s->IsActiveAndEnabled()) return s;
    return Selectable::FindSelectableOnUp();
}
Engine::Selectable* CustomSelectable::FindSelectableOnDown() {
    if (Engine::Selectable* s = downSelectable.Get(); s && s->IsActiveAndEnabled()) return s;
    return Selectable::FindSelectableOnDown();
}
Engine::Selectable* CustomSelectable::FindSelectableOnLeft() {
    if (Engine::Selectable* s = leftSelectable.Get(); s && s->IsActiveAndEnabled()) return s;
    return Selectable::FindSelectableOnLeft();
}
Engine::Selectable* CustomSelectable::FindSelectableOnRight() {
    if (Engine::Selectable* s = rightSelectable.Get(); s && s->IsActiveAndEnabled()) return s;
    return Selectable::FindSelectableOnRight();
}

}  // namespace Brem
