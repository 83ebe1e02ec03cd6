#pragma once
// The options menu's tab strip, its tab elements and what each tab holds.

#include <vector>

#include "engine/Component.hpp"
#include "engine/Object.hpp"
#include "engine/Routine.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Selectable.hpp"
#include "menus/options/CustomSelectable.hpp"

namespace Engine {
template <class T> class TypeBuilder;
class TextLabel;
}  // namespace Engine

namespace Brem {

class OptionTabs;

/// On a tab element: the object that holds the tab's rows.
class OptionTabContent : public Engine::Component {
public:
    Engine::Handle<Engine::SceneObject> tabContent;
    Engine::SceneObject* TabContent() const { return tabContent.Get(); }
    static void Describe(Engine::TypeBuilder<OptionTabContent>& t);
};

/// One tab of the strip, a direct child of it. Selecting or clicking it shows its rows; down
/// goes to its first shown row, left and right to the neighbouring shown tabs.
class OptionTabElement : public CustomSelectable {
public:
    Engine::Handle<Engine::TextLabel> text;

    /// The element's place among its siblings, which is its place in the strip.
    int TabNumber() const;
    void SetSprite(const Engine::SpriteRef& sprite);
    /// Shows or hides the tab's rows.
    void DisplayTab(bool displayed);
    /// The down neighbour becomes the first shown row with a selectable (none without one).
    void RefreshDownSelectable();
    OptionTabs* Controller() const { return controller_.Get(); }

    void OnSelect(Engine::BaseEventData& e) override;
    void OnDeselect(Engine::BaseEventData& e) override;
    void OnPointerClick(Engine::PointerEventData& e) override;

    static void Describe(Engine::TypeBuilder<OptionTabElement>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void OnRowShown(int siblingIndex);
    void OnRowHidden(int siblingIndex);
    void RefreshStrip();

    Engine::Handle<OptionTabContent> content_;
    Engine::Handle<OptionTabs> controller_;
    bool initialized_ = false;
};

/// The tab strip: its direct children are the tabs. Keeps the navigation between the shown tabs
/// and down into the shown tab's rows right as tabs and rows appear and disappear.
class OptionTabs : public Engine::Selectable {
public:
    int firstSelected = 0;
    Engine::SpriteRef tabActiveSprite;
    Engine::SpriteRef tabInactiveSprite;

    const std::vector<Engine::Handle<OptionTabElement>>& Tabs() const { return tabs_; }
    int CurrentSeletedTab() const { return currentSeletedTab_; }
    /// Shows tab `tab` (wrapped into the strip) and hides the others.
    void DisplayTab(int tab);
    /// Selects the tab element at the wrapped place.
    void SelectTab(int tab);
    /// The left, right and down neighbours of every shown tab again.
    void RefreshNavigation();
    /// A place wrapped into 0 .. count - 1.
    int Wrap(int tab) const;

    void OnSelect(Engine::BaseEventData& e) override;

    static void Describe(Engine::TypeBuilder<OptionTabs>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine SelectShownTab();
    void CollectTabs();

    std::vector<Engine::Handle<OptionTabElement>> tabs_;
    int currentSeletedTab_ = 0;
    bool collected_ = false;
};

}  // namespace Brem
