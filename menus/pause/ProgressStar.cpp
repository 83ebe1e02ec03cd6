/*
 * Brings a star in with a short animation if its ending is marked in the preferences. Start makes
 * that check once and hands over to a routine, which staggers the stars and builds the tweens.
 */
#include "menus/pause/ProgressStar.hpp"

#include "engine/Preferences.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/UIImage.hpp"
#include "presentation/audio/AudioSourceExtensions.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

void ProgressStar::Start() {
    const int index = GetTransform().GetSiblingIndex();
    // Sibling places count from 0 and the endings used here from 1, so the first star stands for
    // value 1. Reordering the siblings changes which ending a star stands for.
    const auto ending = static_cast<EndingTypes>(index + 1);
    if (Engine::Preferences::GetInt(Engine::EnumUtils<EndingTypes>::ToString(ending)) != 1) return;
    StartRoutine(PopIn(index));
}

Engine::Routine ProgressStar::PopIn(int index) {
    // Each place adds 0.01 seconds, so the star at index 50 starts half a second in.
    co_await Engine::WaitSeconds{index * 0.01f};
    Engine::Transform& t = GetTransform();
    Engine::Handle<ProgressStar> self(this);
    Engine::Sequence s = Engine::Tweens::NewSequence();
    s.Append(Engine::Tweens::Scale(t, 0, 0.1).SetEase(Engine::Ease::InBack));
    // The colour changes while the star is shrunk to nothing, so the switch to white is not seen.
    s.AppendCallback([self] {
        ProgressStar* star = self.Get();
        if (!star) return;
        if (Engine::UIImage* image = star->Owner().GetComponent<Engine::UIImage>()) image->SetColor(Engine::Color::White());
        star->GetTransform().SetLocalScale({0, 0, 0});
    });
    s.Append(Engine::Tweens::Scale(t, 1, 0.3).SetEase(Engine::Ease::OutBack));
    s.OnComplete([self] {
        if (ProgressStar* star = self.Get())
            Engine::Tweens::PunchRotation(star->GetTransform(), 15, 2, 2, 1)
                .SetDelay(AudioSourceExtensions::RandomRange(0, 1))
                .SetLoops(-1);
    });
}

}  // namespace Brem
