/*
 * Shows a message by scaling one shared banner up and down again in a tween sequence. Start
 * registers the banner, and the static DisplayMessage finds it there.
 */
#include "proto/screen/TreasureTextManager.hpp"

#include <string>

#include "engine/Transform.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "engine/text/TextLabel.hpp"
#include "engine/tween/Tweens.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Proto {

void TreasureTextManager::Describe(Engine::TypeBuilder<TreasureTextManager>& t) {
    t.Field("text", &TreasureTextManager::text);
}

void TreasureTextManager::Start() {
    instance_ = this;
    // Zero scale hides the banner until a message grows it; the shrink that ends each message
    // returns it to this state.
    GetTransform().SetLocalScale({0, 0, 0});
}

void TreasureTextManager::DisplayMessage(std::string_view locKey) {
    TreasureTextManager* me = Instance();
    if (!me) return;
    const Engine::Handle<TreasureTextManager> self(me);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The key is copied because the callback may run after the caller's view has ended. The text
    // is set before the growth, while an idle banner is still at zero scale.
    s.AppendCallback([self, key = std::string(locKey)] {
        TreasureTextManager* banner = self.Get();
        if (!banner || !banner->text) return;
        banner->text->SetText(Brem::Core::Get<Brem::Services::ILocalizationService>()->GetLocalizedString(key));
    });
    s.Append(Engine::Tweens::Scale(me->GetTransform(), 1.0f, kGrowTime).SetEase(Engine::Ease::OutBack));
    s.AppendInterval(kHoldTime);
    s.Append(Engine::Tweens::Scale(me->GetTransform(), 0.0f, kShrinkTime).SetEase(Engine::Ease::OutExpo));
    s.SetTarget(&me->Owner());
}

}  // namespace Proto
