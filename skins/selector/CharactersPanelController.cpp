/*
 * Opens, fills and closes the skin selector panel. Display wires up the row once, starts the
 * opening animation and schedules FillNextFrame, which refills the slots from the available skins
 * and selects the current one. A selection in the row comes back through OnHeroSelected, which
 * writes the title and sets the skin. Changes to the available list reach OnAvailableChanged, and
 * Hide plays the closing animation. The callbacks hold a handle to the panel instead of a bare
 * pointer, so they do nothing once it is gone.
 */
#include "skins/selector/CharactersPanelController.hpp"

#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "services/container/Core.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"
#include "skins/mods/AppLauncher.hpp"
#include "skins/selector/CharacterListUIController.hpp"

namespace Brem {

using Services::SkinDataInfo;

void CharactersPanelController::Describe(Engine::TypeBuilder<CharactersPanelController>& t) {
    t.Field("heroTitle", &CharactersPanelController::heroTitle)
        .Field("characterListUI", &CharactersPanelController::characterListUI)
        .Field("heroCreatorButton", &CharactersPanelController::heroCreatorButton)
        .Field("panelTransform", &CharactersPanelController::panelTransform)
        .Field("heroListTransform", &CharactersPanelController::heroListTransform)
        .Field("heroSlotTemplate", &CharactersPanelController::heroSlotTemplate)
        .Field("backgroundGroup", &CharactersPanelController::backgroundGroup);
}

void CharactersPanelController::Awake() {
    // The panel starts hidden.
    Owner().SetActive(false);
    skins_ = Core::Get<Services::IHeroSkinsService>();
    input_ = Core::Get<Services::IInputService>();
    Engine::Button* creator = heroCreatorButton.Get();
    // The services are fetched before this return, so a panel without a creator button still has
    // them.
    if (!creator) return;
    heroCreator_ = Engine::Handle<AppLauncher>(creator->Owner().GetComponent<AppLauncher>());
    Engine::Handle<CharactersPanelController> self(this);
    if (AppLauncher* launcher = heroCreator_.Get())
        launcher->onAppClosed.AddListener([self] {
            if (CharactersPanelController* panel = self.Get()) panel->OnEditorClosed();
        });
    creator->onClick.AddListener([self] {
        if (CharactersPanelController* panel = self.Get()) panel->RunHeroCreator();
    });
}

void CharactersPanelController::OnDestroy() {
    // The token is still 0 when Display never got as far as subscribing.
    if (availableToken_ && skins_) skins_->AllAvailable().onChanged.Remove(availableToken_);
    availableToken_ = 0;
}

// hiding_ covers the closing animation, before the background's object is switched off; ActiveSelf
// covers the time between Awake and the first Display.
bool CharactersPanelController::Active() const { return Owner().ActiveSelf() && !hiding_; }

void CharactersPanelController::OnEditorClosed() { skins_->Refresh(); }

void CharactersPanelController::RunHeroCreator() {
    if (AppLauncher* launcher = heroCreator_.Get()) launcher->Run();
}

void CharactersPanelController::Display() {
    CharacterListUIController* row = characterListUI.Get();
    Engine::SceneObject* list = heroListTransform.Get();
    // Left undone while the row or the list object is missing, so a later Display tries again.
    // Once done it is not repeated, as that would add each listener a second time and replace the
    // list the row points to.
    if (!initialized_ && row && list) {
        characterList_ = std::make_unique<CharacterList>(heroSlotTemplate, list->GetTransform());
        row->Setup(*characterList_);
        Engine::Handle<CharactersPanelController> self(this);
        row->onSelect.Add([self](const SkinDataInfo& skin) {
            if (CharactersPanelController* panel = self.Get()) panel->OnHeroSelected(skin);
        });
        availableToken_ =
            skins_->AllAvailable().onChanged.Add([self](ListChange change, std::size_t index, const SkinDataInfo*) {
                if (CharactersPanelController* panel = self.Get()) panel->OnAvailableChanged(change, index);
            });
        initialized_ = true;
    }
    hiding_ = false;
    Owner().SetActive(true);
    Engine::SceneObject* panel = panelTransform.Get();
    // Opening starts from nothing each time, even when the last closing animation was cut short.
    if (panel) panel->GetTransform().SetLocalScale({0, 0, 0});
    if (Engine::CanvasGroup* background = backgroundGroup.Get()) {
        background->Owner().SetActive(true);
        // Hide turned this and blocksRaycasts off; without them the panel would not take input
        // when reopened.
        background->interactable = true;
        background->blocksRaycasts = true;
        Engine::Tweens::KillTarget(*background);
        Engine::Tweens::Fade(*background, 1.0f, kAnimationTime);
    }
    if (panel) {
        // A closing tween left running would shrink the panel again and then switch the background
        // off.
        Engine::Tweens::KillTarget(panel->GetTransform());
        Engine::Tweens::Scale(panel->GetTransform(), 1.0f, kAnimationTime).SetEase(Engine::Ease::OutBack);
    }
    StartRoutine(FillNextFrame());
}

Engine::Routine CharactersPanelController::FillNextFrame() {
    co_await Engine::NextFrame{};
    // Emptied first, because ShowSlot below raises no onSelect and so writes no title.
    if (Engine::TextLabel* title = heroTitle.Get()) title->SetText("");
    if (!characterList_) co_return;
    // Makes the refill reuse the slots from the start of the row instead of adding to those
    // already shown.
    characterList_->Clear();
    const auto& available = skins_->AllAvailable();
    for (std::size_t i = 0; i < available.Count(); ++i) characterList_->Add(available[i]);
    if (CharacterListUIController* row = characterListUI.Get()) {
        // A skin without a slot (a super form's) stays on: the row shows its first slot without
        // putting that skin on, until the player moves.
        const SkinDataInfo current = skins_->Current();
        if (characterList_->FindSlot(current) == -1) row->ShowSlot(0);
        else row->SelectSlot(current, false);
        row->Select();
    }
    // Raised only after the slots are filled, a frame later than Display.
    Services::Events::Trigger<Services::E_SkinSelectionOpened>();
}

void CharactersPanelController::Hide() {
    if (!Active()) return;
    // Hidden from now on: a second hide while the panel scales out does nothing.
    hiding_ = true;
    // The opening animation may be unfinished; the closing one starts from full size all the same.
    if (Engine::SceneObject* panel = panelTransform.Get()) panel->GetTransform().SetLocalScale({1, 1, 1});
    Engine::CanvasGroup* background = backgroundGroup.Get();
    if (background) {
        background->interactable = false;
        background->blocksRaycasts = false;
        Engine::Tweens::KillTarget(*background);
        Engine::Tweens::Fade(*background, 0.0f, kAnimationTime);
    }
    if (Engine::SceneObject* panel = panelTransform.Get()) {
        Engine::Tweens::KillTarget(panel->GetTransform());
        Engine::Tweens::Scale(panel->GetTransform(), 0.0f, kAnimationTime)
            .SetEase(Engine::Ease::InBack)
            .OnComplete([group = Engine::Handle<Engine::CanvasGroup>(background)] {
                // Switched off only when the panel has finished shrinking, so the fade stays
                // visible; the handle covers a background destroyed in the meantime.
                if (Engine::CanvasGroup* g = group.Get()) g->Owner().SetActive(false);
            });
    } else if (background) {
        background->Owner().SetActive(false);
    }
    // Sent as the closing starts, not when the animation ends.
    Services::Events::Trigger<Services::E_SkinSelectionClosed>();
}

void CharactersPanelController::OnHeroSelected(const SkinDataInfo& skin) {
    if (Engine::TextLabel* title = heroTitle.Get()) title->SetText(skin.Name());
    // Also runs for the skin already worn, when FillNextFrame selects it on opening.
    skins_->Set(skin);
}

void CharactersPanelController::OnAvailableChanged(ListChange change, std::size_t index) {
    if (!characterList_) return;
    switch (change) {
        case ListChange::Reset: characterList_->Clear(); break;
        case ListChange::Add:
        case ListChange::Insert: {
            const auto& available = skins_->AllAvailable();
            // The skin is read from the available list by index, and an index past its end adds
            // nothing.
            if (index < available.Count()) characterList_->Add(available[index]);
            break;
        }
    }
}

}  // namespace Brem
