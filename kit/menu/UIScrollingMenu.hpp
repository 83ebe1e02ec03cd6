#pragma once
#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "kit/effects/PositionTweener.hpp"
#include "kit/effects/TweenMode.hpp"
#include "kit/menu/UIBasicMenu.hpp"

namespace Stridekit::Extras {

/// A menu whose pointer stays where it is while the rows move: the rows sit in a content object
/// that slides (over `moveTime` seconds of real time) until the selected row lines up with the
/// pointer. A horizontal one lays its rows out left to right and moves with left and right.
class UIScrollingMenu : public UIBasicMenu {
public:
    float moveTime = 0;
    TweenMode tweenMode = TweenMode::LINEAR;
    bool horizontalMenu = false;

    Engine::SceneObject* ScrollingContent() const { return scrollingContent.Get(); }

    static void Describe(Engine::TypeBuilder<UIScrollingMenu>& t) {
        t.Field("moveTime", &UIScrollingMenu::moveTime)
            .Field("tweenMode", &UIScrollingMenu::tweenMode)
            .Field("horizontalMenu", &UIScrollingMenu::horizontalMenu);
    }

protected:
    void Init() override;
    void CreateUI() override;
    void ProcessUserInput() override;
    void UpdatePointer(int index) override;
    void SetPointer(int index) override;
    bool IsHorizontal() const override { return horizontalMenu; }

    /// The content position at which the row of `index` lines up with the pointer; false when
    /// there is nothing to line up.
    bool ContentTarget(int index, Engine::Vec3& target) const;

    Engine::Handle<Engine::SceneObject> scrollingContent;
    Engine::Handle<PositionTweener> tweener;
};

}  // namespace Stridekit::Extras
