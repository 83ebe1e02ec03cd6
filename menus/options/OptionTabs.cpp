/*
 * Runs a strip of tabs in which the selected or clicked tab shows its rows and the others hide
 * theirs. A tab finds its strip in its parent and its rows through the content component beside
 * it, and puts a watcher on each row. When a tab or one of its rows appears or disappears, the tab
 * asks the strip for RefreshNavigation, which links the shown tabs left and right and points each
 * down to its first shown row. Tabs are numbered by sibling index, which has to agree with their
 * place in the strip's list.
 */
#include "menus/options/OptionTabs.hpp"

#include <stdexcept>

#include "engine/SceneObject.hpp"
#include "engine/World.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/options/OptionActiveWatcher.hpp"
#include "menus/options/OptionLabelColor.hpp"

namespace Brem {

namespace {
Engine::SceneObject* ParentOf(const Engine::SceneObject& o) {
    Engine::Transform* p = o.GetTransform().Parent();
    return p ? &p->Owner() : nullptr;
}
}  // namespace

// --- content ---

void OptionTabContent::Describe(Engine::TypeBuilder<OptionTabContent>& t) {
    t.Field("tabContent", &OptionTabContent::tabContent);
}

// --- tab element ---

void OptionTabElement::Describe(Engine::TypeBuilder<OptionTabElement>& t) { t.Field("text", &OptionTabElement::text); }

int OptionTabElement::TabNumber() const { return Owner().GetTransform().GetSiblingIndex(); }

void OptionTabElement::SetSprite(const Engine::SpriteRef& sprite) {
    if (auto* image = Owner().GetComponent<Engine::UIImage>()) image->sprite = sprite;
}

void OptionTabElement::Awake() {
    CustomSelectable::Awake();
    Initialize();
}

void OptionTabElement::Initialize() {
    if (initialized_) return;
    // Set first to keep the watchers from being added twice. DisplayTab and RefreshDownSelectable
    // clear it while no content is held, so content added after Awake is still picked up.
    initialized_ = true;
    content_ = Owner().GetComponent<OptionTabContent>();
    if (auto* image = Owner().GetComponent<Engine::UIImage>()) targetGraphic = image;
    Engine::SceneObject* parent = ParentOf(Owner());
    OptionTabs* strip = parent ? parent->GetComponent<OptionTabs>() : nullptr;
    if (!strip) {
        // Copied before the destroy request, because the message below still needs it.
        const std::string name = Owner().Name();
        GetWorld().Destroy(&Owner());
        throw std::runtime_error(name + ": OptionTabElement can't be placed unless you put a OptionTabs in parent");
    }
    controller_ = strip;
    if (OptionTabContent* c = content_.Get(); c && c->TabContent()) {
        // Rows that are children at this moment get a watcher; a row added later gets none here
        // and so doesn't refresh the navigation by itself.
        for (Engine::Transform* row : c->TabContent()->GetTransform().Children()) {
            auto* watcher = row->Owner().AddComponent<OptionActiveWatcher>();
            // The watchers live on the rows and can fire after the tab is gone or while it is
            // being destroyed, so they hold a handle and test both cases.
            const Engine::Handle<OptionTabElement> self(this);
            watcher->onEnable = [self](int s) {
                if (OptionTabElement* t = self.Get(); t && !t->IsDestroyRequested()) t->OnRowShown(s);
            };
            watcher->onDisable = [self](int s) {
                if (OptionTabElement* t = self.Get(); t && !t->IsDestroyRequested()) t->OnRowHidden(s);
            };
        }
    }
}

void OptionTabElement::DisplayTab(bool displayed) {
    if (!content_) {
        initialized_ = false;
        Initialize();
    }
    if (OptionTabContent* c = content_.Get(); c && c->TabContent()) c->TabContent()->SetActive(displayed);
}

void OptionTabElement::RefreshDownSelectable() {
    if (!content_) {
        initialized_ = false;
        Initialize();
    }
    // Cleared first, so that a tab whose rows are all hidden keeps no link to a hidden row.
    downSelectable.Reset();
    OptionTabContent* c = content_.Get();
    if (!c || !c->TabContent()) return;
    for (Engine::Transform* row : c->TabContent()->GetTransform().Children()) {
        // The row's own active flag is tested, not the hierarchy's, because the rows of a tab that
        // isn't displayed sit under an inactive parent and should still be found.
        if (!row->Owner().ActiveSelf()) continue;
        if (auto* s = row->Owner().GetComponent<Engine::Selectable>()) {
            downSelectable = s;
            return;
        }
    }
}

void OptionTabElement::OnRowShown(int siblingIndex) {
    Engine::Selectable* down = downSelectable.Get();
    // Only a row above the present target can replace it. With the target at place 3, showing row
    // 1 refreshes the strip and showing row 5 doesn't.
    if (!down || siblingIndex < down->Owner().GetTransform().GetSiblingIndex()) RefreshStrip();
}

void OptionTabElement::OnRowHidden(int siblingIndex) {
    Engine::Selectable* down = downSelectable.Get();
    // Hiding any row other than the target leaves the first shown row as it is.
    if (!down || siblingIndex == down->Owner().GetTransform().GetSiblingIndex()) RefreshStrip();
}

void OptionTabElement::RefreshStrip() {
    if (OptionTabs* strip = controller_.Get()) strip->RefreshNavigation();
}

void OptionTabElement::OnEnable() {
    CustomSelectable::OnEnable();
    RefreshStrip();
}

void OptionTabElement::OnDisable() {
    CustomSelectable::OnDisable();
    RefreshStrip();
}

void OptionTabElement::OnSelect(Engine::BaseEventData& e) {
    CustomSelectable::OnSelect(e);
    // Reached by SelectTab too: it only moves the selection, and the rows switch here.
    if (OptionTabs* strip = controller_.Get()) strip->DisplayTab(TabNumber());
    ColorOptionLabel(text.Get(), true);
}

void OptionTabElement::OnDeselect(Engine::BaseEventData& e) {
    CustomSelectable::OnDeselect(e);
    ColorOptionLabel(text.Get(), false);
}

void OptionTabElement::OnPointerClick(Engine::PointerEventData& e) {
    CustomSelectable::OnPointerClick(e);
    if (OptionTabs* strip = controller_.Get()) strip->DisplayTab(TabNumber());
}

// --- strip ---

void OptionTabs::Describe(Engine::TypeBuilder<OptionTabs>& t) {
    t.Field("firstSelected", &OptionTabs::firstSelected)
        .Field("tabActiveSprite", &OptionTabs::tabActiveSprite)
        .Field("tabInactiveSprite", &OptionTabs::tabInactiveSprite);
}

void OptionTabs::Awake() {
    Selectable::Awake();
    CollectTabs();
}

// Runs once, on demand, because a tab's OnEnable can ask for the navigation before the strip's own
// Awake. A child without a tab element still gets an entry, an empty handle, so that list places
// match sibling indices. Children added or reordered later aren't taken in.
void OptionTabs::CollectTabs() {
    if (collected_) return;
    collected_ = true;
    tabs_.clear();
    for (Engine::Transform* child : Owner().GetTransform().Children())
        tabs_.emplace_back(child->Owner().GetComponent<OptionTabElement>());
}

void OptionTabs::Start() {
    Selectable::Start();
    DisplayTab(firstSelected);
}

int OptionTabs::Wrap(int tab) const {
    const int n = static_cast<int>(tabs_.size());
    // With 4 tabs, -1 gives 3 and 4 gives 0. An empty strip gives 0, which is no valid place, so
    // callers that index the list check for empty first.
    return n == 0 ? 0 : ((tab % n) + n) % n;
}

void OptionTabs::DisplayTab(int tab) {
    CollectTabs();
    const int i = Wrap(tab);
    for (const auto& handle : tabs_) {
        OptionTabElement* t = handle.Get();
        if (!t) continue;
        // Compared by the tab's sibling index, while SelectTab goes by list place; both name the
        // same tab as long as the children keep their order.
        const bool shown = t->TabNumber() == i;
        t->DisplayTab(shown);
        t->SetSprite(shown ? tabActiveSprite : tabInactiveSprite);
    }
    currentSeletedTab_ = i;
}

void OptionTabs::SelectTab(int tab) {
    CollectTabs();
    if (tabs_.empty()) return;
    OptionTabElement* t = tabs_[static_cast<size_t>(Wrap(tab))].Get();
    Engine::EventSystem* system = Engine::EventSystem::Current();
    if (t && system) system->SetSelected(&t->Owner());
}

void OptionTabs::RefreshNavigation() {
    CollectTabs();
    const int n = static_cast<int>(tabs_.size());
    auto shown = [&](int i) {
        OptionTabElement* t = tabs_[static_cast<size_t>(i)].Get();
        // The tab's own flag counts here, so the links can also be worked out while the whole
        // strip is inactive.
        return t && t->Owner().ActiveSelf() ? t : nullptr;
    };
    for (int i = 0; i < n; ++i) {
        OptionTabElement* t = shown(i);
        if (!t) continue;
        OptionTabElement* leftTab = t;
        // Walks outwards until it finds a shown tab or is back at the start. With tab 1 of 4
        // hidden, tab 0 gets 3 on its left and 2 on its right. A lone shown tab gets itself on
        // both sides.
        for (int j = Wrap(i - 1); j != i; j = Wrap(j - 1))
            if (OptionTabElement* s = shown(j)) {
                leftTab = s;
                break;
            }
        OptionTabElement* rightTab = t;
        for (int j = Wrap(i + 1); j != i; j = Wrap(j + 1))
            if (OptionTabElement* s = shown(j)) {
                rightTab = s;
                break;
            }
        t->leftSelectable = leftTab;
        t->rightSelectable = rightTab;
        t->RefreshDownSelectable();
    }
}

void OptionTabs::OnSelect(Engine::BaseEventData& e) {
    Selectable::OnSelect(e);
    // The strip passes its selection on to a tab, a frame later, so the selection doesn't change
    // again inside this call.
    StartRoutine(SelectShownTab());
}

Engine::Routine OptionTabs::SelectShownTab() {
    co_await Engine::NextFrame{};
    CollectTabs();
    if (tabs_.empty()) co_return;
    OptionTabElement* current = tabs_[static_cast<size_t>(Wrap(currentSeletedTab_))].Get();
    // The tab has to be active together with its parents to take the selection back; otherwise the
    // links are rebuilt and the choice falls to place 0.
    if (current && current->Owner().ActiveInHierarchy()) {
        SelectTab(currentSeletedTab_);
    } else {
        RefreshNavigation();
        SelectTab(0);
    }
}

}  // namespace Brem
