#include "proto/flow/ProtoLoadingDirector.hpp"

#include "engine/serialization/TypeRegistry.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "run/progression/ProgressionUtils.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/IDataBase.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/scenes/SceneAsyncLoader.hpp"

namespace Proto {

using namespace Brem::Services;

void ProtoLoadingDirector::Describe(Engine::TypeBuilder<ProtoLoadingDirector>& t) {
    t.Field("image", &ProtoLoadingDirector::image).Field("fadeTime", &ProtoLoadingDirector::fadeTime);
}

void ProtoLoadingDirector::Start() {
    auto scenes = Brem::Core::Get<ISceneService>();
    scenes->SetSceneFamily(SceneFamilies::Prototype);
    if (Engine::UIImage* cover = image.Get()) cover->color = Engine::Color{0, 0, 0, 0};
    // The title scene, from the prototype family that is current now.
    loader_ = scenes->GetAsyncLoader(SceneTypes::Title);
    loader_->Start();

    // Prototype endings that older builds kept outside the save file join the slot.
    const std::vector<EndingTypes> kept = Brem::ProgressionUtils::ProtoPlayerPrefsSaveToList();
    if (!kept.empty()) {
        auto progression = Brem::Core::Get<IProgressionService>();
        for (EndingTypes ending : kept) progression->UnlockProtoEnding(ending);
        Brem::Core::Get<IDataBase>()->Persist();
    }
}

void ProtoLoadingDirector::Update() {
    // A load that failed was reported by the engine; the screen then stays.
    if (fading_ || !loader_ || !loader_->ReadyToActivate()) return;
    FadeToBlack();
}

void ProtoLoadingDirector::FadeToBlack() {
    fading_ = true;
    const Engine::Handle<ProtoLoadingDirector> self(this);
    auto show = [self] {
        ProtoLoadingDirector* me = self.Get();
        if (!me || me->shown_) return;
        me->shown_ = true;
        me->loader_->Show();
    };
    if (Engine::UIImage* cover = image.Get())
        Engine::Tweens::Fade(*cover, 1.0f, fadeTime).OnComplete(show);
    else
        show();
}

}  // namespace Proto
