/*
 * Sequences the mini-game's loading: Start selects the scene family, takes over the loading
 * screen's automatic steps and starts the load. Its completion event leads to the fade, and the
 * end of the fade to showing the scene. Start also moves endings kept elsewhere into the current
 * progression.
 */
#include "proto/flow/ProtoLoadingDirector.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "menus/frontend/LoadingScreen.hpp"
#include "run/progression/ProgressionUtils.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/IDataBase.hpp"
#include "services/log/ILogService.hpp"
#include "services/scenes/ISceneService.hpp"

namespace Proto {

using namespace Brem::Services;

void ProtoLoadingDirector::Describe(Engine::TypeBuilder<ProtoLoadingDirector>& t) {
    t.Field("image", &ProtoLoadingDirector::image).Field("fadeTime", &ProtoLoadingDirector::fadeTime);
}

void ProtoLoadingDirector::Awake() { loadingScreen = GetComponent<Brem::LoadingScreen>(); }

void ProtoLoadingDirector::Start() {
    Brem::Core::Get<ISceneService>()->SetSceneFamily(SceneFamilies::Prototype);
    // Transparent black, so that raising the alpha alone to 1 ends in full black.
    if (Engine::UIImage* cover = image.Get()) cover->color = Engine::Color{0, 0, 0, 0};
    if (Brem::LoadingScreen* screen = loadingScreen.Get()) {
        // This director shows the scene itself, after its own cover.
        screen->startOnAwake = false;
        screen->changeSceneWhenLoaded = false;
        // The target scene comes from the prototype family, current now.
        screen->StartLoading();
        const Engine::Handle<ProtoLoadingDirector> self(this);
        completeListener_ = screen->onComplete.AddListener([self] {
            if (ProtoLoadingDirector* me = self.Get()) me->FadeToBlack();
        });
    } else {
        Brem::Core::Log()->Error("{0}: no loading screen on its object; the prototype cannot load",
                                 Owner().Name());
    }

    // Prototype endings that older builds kept outside the save file join the slot.
    const std::vector<EndingTypes> kept = Brem::ProgressionUtils::ProtoPlayerPrefsSaveToList();
    // With nothing to bring over, no save is written; otherwise one Persist after the loop covers
    // the whole list.
    if (!kept.empty()) {
        auto progression = Brem::Core::Get<IProgressionService>();
        for (EndingTypes ending : kept) progression->UnlockProtoEnding(ending);
        Brem::Core::Get<IDataBase>()->Persist();
    }
}

void ProtoLoadingDirector::OnDestroy() {
    // The loading screen may already be gone, and a listener id of zero means that Start never
    // registered one.
    if (Brem::LoadingScreen* screen = loadingScreen.Get(); screen && completeListener_)
        screen->onComplete.RemoveListener(completeListener_);
}

void ProtoLoadingDirector::FadeToBlack() {
    const Engine::Handle<ProtoLoadingDirector> self(this);
    // Shared by the faded and the direct path. It can run after this director is destroyed, hence
    // the handle, and shown_ keeps a repeated completion from showing the scene twice.
    auto show = [self] {
        ProtoLoadingDirector* me = self.Get();
        if (!me || me->shown_) return;
        me->shown_ = true;
        if (Brem::LoadingScreen* screen = me->loadingScreen.Get()) screen->ShowScene();
    };
    // Without a cover there is nothing to fade, and the scene must still be shown or loading would
    // never finish.
    if (Engine::UIImage* cover = image.Get())
        Engine::Tweens::Fade(*cover, 1.0f, fadeTime).OnComplete(show);
    else
        show();
}

}  // namespace Proto
