/*
 * Works out which first-time questions are due, queues their panels and leads to the title scene.
 * Start collects the due questions as bits in state_, turns them into a queue in the order of
 * stateOrder, and activates the first panel. Each finished panel calls TryShowNextPanel, which
 * reaches the current director through a static handle and activates the next one. When the queue
 * is empty the closing transition plays, and its end callback loads the title.
 */
#include "menus/frontend/InitialScreenDirector.hpp"

#include "engine/Routine.hpp"
#include "engine/SceneObject.hpp"
#include "engine/camera/ScreenTransition.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/Core.hpp"
#include "services/database/IDataBase.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Brem {

namespace {

// A function-local static, set in Awake and cleared in OnDestroy, so panels can reach the director
// without a reference to it.
Engine::Handle<InitialScreenDirector>& CurrentDirector() {
    static Engine::Handle<InitialScreenDirector> current;
    return current;
}

constexpr const char* SavingWarningViewedKey = "savingWaringViewed";

Engine::Routine OpenAfter(Engine::Handle<Engine::ScreenTransition> transition, float seconds) {
    co_await Engine::WaitSeconds{seconds};
    // The transition may be destroyed during the wait, so the handle is resolved only now.
    if (Engine::ScreenTransition* t = transition.Get()) t->PlayEnter();
}

}  // namespace

void InitialScreenPanel::Describe(Engine::TypeBuilder<InitialScreenPanel>& t) {
    t.Field("state", &InitialScreenPanel::state).Field("panel", &InitialScreenPanel::panel);
}

void InitialScreenDirector::Describe(Engine::TypeBuilder<InitialScreenDirector>& t) {
    t.Field("transition", &InitialScreenDirector::transition)
        .Field("panels", &InitialScreenDirector::panels)
        .Field("stateOrder", &InitialScreenDirector::stateOrder);
}

InitialScreenDirector* InitialScreenDirector::Instance() { return CurrentDirector().Get(); }

void InitialScreenDirector::TryShowNextPanel() {
    if (InitialScreenDirector* director = Instance()) director->ShowNext();
}

bool InitialScreenDirector::ContainsState(InitialScreenState state) const {
    // With state_ 10 (LangSelect 2 and SavingWarning 8), testing ScreamersPreventSelection gives
    // 10 & 4 = 0, false, and SavingWarning gives 8, true. None is 0 and therefore matches nothing.
    return (state_ & static_cast<int>(state)) != 0;
}

void InitialScreenDirector::Awake() {
    CurrentDirector() = Engine::Handle<InitialScreenDirector>(this);
    database_ = Core::Get<Services::IDataBase>();
    if (Engine::ScreenTransition* t = transition.Get())
        t->onExitEnded = [] { Core::Get<Services::ISceneService>()->GoToTitle(); };
}

void InitialScreenDirector::OnDestroy() {
    // Another director may have registered itself before this one is destroyed; its entry must not
    // be cleared.
    if (CurrentDirector().Get() == this) CurrentDirector() = {};
}

void InitialScreenDirector::Start() {
    // The questions that are due. The databases answer at once, so each answer is in before the
    // queue is built.
    state_ = 0;
    auto localization = Core::Get<Services::ILocalizationService>();
    if (!localization->Monolanguage() && !localization->IsLanguageSelected())
        state_ |= static_cast<int>(InitialScreenState::LangSelect);
    Engine::Handle<InitialScreenDirector> self(this);
    // Only the presence of the entry counts: a stored answer of either value means the question
    // has been asked.
    database_->HasEntry("screamersAllowed").Then([self](bool has) {
        if (self && !has) self->state_ |= static_cast<int>(InitialScreenState::ScreamersPreventSelection);
    });
    database_->Load<bool>(SavingWarningViewedKey, false).Then([self](bool viewed) {
        if (!self || viewed) return;
        self->state_ |= static_cast<int>(InitialScreenState::SavingWarning);
        // Shown at most once: the mark is in the cache now and reaches the file with the next
        // persist (the change to the title at the latest).
        self->database_->Set<bool>(SavingWarningViewedKey, true);
    });

    panelQueue_.clear();
    for (InitialScreenState state : stateOrder) {
        // A due question whose panel is not found is left out of the queue, so it cannot hold up
        // the ones behind it.
        if (!ContainsState(state)) continue;
        if (IFirstScreenQueuablePanel* panel = PanelFor(state)) panelQueue_.push_back(panel);
    }

    if (panelQueue_.empty()) {
        // Nothing to ask: straight to the title, without opening the screen.
        Core::Get<Services::ISceneService>()->GoToTitle();
        return;
    }
    IFirstScreenQueuablePanel* first = panelQueue_.front();
    // Taken off the queue before Activate, so a panel that finishes inside Activate moves on to
    // its successor and not to itself.
    panelQueue_.pop_front();
    first->Activate();
    StartRoutine(OpenAfter(transition, 0.5f));
}

void InitialScreenDirector::ShowNext() {
    if (!panelQueue_.empty()) {
        IFirstScreenQueuablePanel* next = panelQueue_.front();
        panelQueue_.pop_front();
        next->Activate();
        return;
    }
    // With a transition, the title is loaded by the onExitEnded callback set in Awake; without
    // one, it has to be requested here.
    if (Engine::ScreenTransition* t = transition.Get()) t->PlayExit();
    else Core::Get<Services::ISceneService>()->GoToTitle();
}

IFirstScreenQueuablePanel* InitialScreenDirector::PanelFor(InitialScreenState state) const {
    for (const InitialScreenPanel& entry : panels) {
        if (entry.state != state) continue;
        Engine::SceneObject* object = entry.panel.Get();
        if (!object) continue;
        // The panel interface is not a component type, so each component is tested by a cast. An
        // entry without a match does not end the search: a later entry for the same state can
        // still supply the panel.
        for (const auto& component : object->Components())
            if (auto* panel = dynamic_cast<IFirstScreenQueuablePanel*>(component.get())) return panel;
    }
    return nullptr;
}

}  // namespace Brem
