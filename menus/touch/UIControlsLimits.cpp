/*
 * Clamps a control group's position along its panel and narrows the group when the panel is too
 * small for it. Start, size changes and world-space moves all end in SetChildPosition, which
 * places the child, adjusts its width and then notifies. `lastHeight_` also serves as state: -1
 * means the group is not narrowed, any other value is the panel's height when it was.
 */
#include "menus/touch/UIControlsLimits.hpp"

#include <algorithm>

#include "engine/SceneObject.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/ui/AspectRatioFitter.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Brem {

void UIControlsLimits::Describe(Engine::TypeBuilder<UIControlsLimits>& t) {
    t.Field("childWidth", &UIControlsLimits::childWidth)
        .Field("toLeft", &UIControlsLimits::toLeft)
        .Field("childTransform", &UIControlsLimits::childTransform);
}

void UIControlsLimits::Awake() {
    UIBehaviour::Awake();
    Initialize();
}

// Called from Awake and from size changes, so whichever comes first does the setup. The ratio is
// saved here, before AdjustRect can switch the fitter off, to be restored later.
void UIControlsLimits::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    panelTransform_ = Engine::Handle<Engine::RectTransform>(&GetRectTransform());
    if (Engine::RectTransform* child = childTransform.Get()) {
        fitter_ = Engine::Handle<Engine::AspectRatioFitter>(child->Owner().GetComponent<Engine::AspectRatioFitter>());
        if (Engine::AspectRatioFitter* fitter = fitter_.Get()) ratio_ = fitter->aspectRatio;
        child->SetSizeWithCurrentAnchors(0, childWidth);
    }
}

void UIControlsLimits::Start() { SetChildPosition(ChildPosition()); }

void UIControlsLimits::OnRectSizeChanged() {
    Initialize();
    SetChildPosition(ChildPosition());
}

float UIControlsLimits::ChildWidth() const {
    const Engine::RectTransform* child = childTransform.Get();
    return child ? child->Size().x : 0;
}

float UIControlsLimits::PanelWidth() const {
    const Engine::RectTransform* panel = panelTransform_.Get();
    return panel ? panel->Size().x : 0;
}

float UIControlsLimits::Height() const {
    const Engine::RectTransform* panel = panelTransform_.Get();
    return panel ? panel->Size().y : 0;
}

// Never negative, which keeps the clamp bounds in PlaceChild in order: a panel of 800 with a group
// of 225 leaves 575, and a panel of 200 leaves 0 instead of -25.
float UIControlsLimits::Limit() const { return std::max(0.0f, PanelWidth() - ChildWidth()); }

float UIControlsLimits::ChildPosition() const {
    const Engine::RectTransform* child = childTransform.Get();
    return child ? child->AnchoredPosition().x : 0;
}

void UIControlsLimits::PlaceChild(float value) {
    Engine::RectTransform* child = childTransform.Get();
    if (!child) return;
    const float limit = Limit();
    // With a limit of 575, a leftward group turns -700 into -575 and 100 into 0; a rightward one
    // turns 700 into 575.
    value = toLeft ? std::clamp(value, -limit, 0.0f) : std::clamp(value, 0.0f, limit);
    child->SetAnchoredPosition({value, child->AnchoredPosition().y});
}

void UIControlsLimits::SetChildPosition(float value) {
    PlaceChild(value);
    AdjustRect();
    // Fires on every call, even if nothing moved, and after the width is settled so that listeners
    // read the final size.
    OnChildPositionChanged.Invoke();
}

void UIControlsLimits::AdjustRect() {
    Engine::RectTransform* child = childTransform.Get();
    if (!child) return;
    Engine::AspectRatioFitter* fitter = fitter_.Get();
    // A group of 225 in a panel 200 wide and 120 high is set to 0, narrowed to 200, and 120 is
    // remembered. At height 120 nothing more happens; at 100 the fitter gets its ratio back and
    // the state returns to -1, which allows narrowing again.
    if (ChildWidth() > PanelWidth() && lastHeight_ == -1) {
        if (fitter) fitter->SetEnabled(false);
        PlaceChild(0);
        child->SetSizeWithCurrentAnchors(0, PanelWidth());
        lastHeight_ = Height();
    } else if (lastHeight_ > Height()) {
        if (fitter) {
            fitter->aspectRatio = ratio_;
            fitter->SetEnabled(true);
        }
        lastHeight_ = -1;
    }
}

float UIControlsLimits::ChildWorldPosition() const {
    const Engine::RectTransform* child = childTransform.Get();
    return child ? child->GetTransform().Position().x : 0;
}

void UIControlsLimits::SetChildWorldPosition(float x) {
    Engine::RectTransform* child = childTransform.Get();
    if (!child) return;
    const Engine::Vec3 p = child->GetTransform().Position();
    child->GetTransform().SetPosition({x, p.y, p.z});
    // Setting the world position may leave the rail, so the resulting anchored position is read
    // back and clamped.
    SetChildPosition(ChildPosition());
}

}  // namespace Brem
