#pragma once
#include "engine/Object.hpp"
#include "engine/ui/UIBehaviour.hpp"
#include "services/container/MulticastEvent.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Engine {
class AspectRatioFitter;
class RectTransform;
}  // namespace Engine

namespace Brem {

/// Keeps a control group inside its panel (its rail): the group moves sideways from its anchor,
/// leftwards when `toLeft`, never past the panel's end. A group wider than its panel is pinned at
/// 0 and narrowed to the panel; it grows back once the panel is lower than it was then.
class UIControlsLimits : public Engine::UIBehaviour {
public:
    static void Describe(Engine::TypeBuilder<UIControlsLimits>& t);

    MulticastEvent<> OnChildPositionChanged;
    /// The group's width in canvas units.
    float childWidth = 225;
    bool toLeft = false;
    Engine::Handle<Engine::RectTransform> childTransform;

    float ChildPosition() const;
    void SetChildPosition(float value);
    float ChildWorldPosition() const;
    void SetChildWorldPosition(float x);
    float FinalPoint() const { return ChildPosition() + ChildWidth(); }
    float ChildWidth() const;
    float PanelWidth() const;
    float Height() const;
    bool ChildWidthSurpassed() const { return ChildWidth() > PanelWidth(); }
    float Limit() const;

protected:
    void Awake() override;
    void Start() override;
    void OnRectSizeChanged() override;

private:
    void Initialize();
    void PlaceChild(float value);
    void AdjustRect();

    Engine::Handle<Engine::RectTransform> panelTransform_;
    Engine::Handle<Engine::AspectRatioFitter> fitter_;
    float ratio_ = 1;
    float lastHeight_ = -1;
    bool initialized_ = false;
};

}  // namespace Brem
