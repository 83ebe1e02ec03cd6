/*
 * Plays a one-time scene in which the carried princess is swapped for a separate jumping object,
 * which follows a path and is then swapped for a landed figure. The trigger handler does all the
 * setup at once, and the tween's completion callback finishes the scene later. The jumping
 * object's active state doubles as the record that the scene has started.
 */
#include "world/areas/PrincessJumpArea.hpp"

#include <memory>

#include "engine/SceneObject.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tweens.hpp"
#include "presentation/balloons/ChatData.hpp"
#include "presentation/balloons/ChatManager.hpp"
#include "run/hero/Hero.hpp"
#include "run/items/CharacterItem.hpp"
#include "services/container/Core.hpp"
#include "services/localization/ILocalizationService.hpp"

namespace Brem {

void PrincessJumpArea::Describe(Engine::TypeBuilder<PrincessJumpArea>& t) {
    t.Field("princessMessaje", &PrincessJumpArea::princessMessaje)
        .Field("princessJumping", &PrincessJumpArea::princessJumping)
        .Field("velocity", &PrincessJumpArea::velocity)
        .Field("rightPoints", &PrincessJumpArea::rightPoints)
        .Field("leftPoints", &PrincessJumpArea::leftPoints);
}

void PrincessJumpArea::OnTriggerEnterAction(Engine::Collider2D& collider) {
    Engine::SceneObject* jumping = princessJumping.Get();
    // The jumper is never deactivated again here, so this check also refuses entries made during
    // the jump and after it.
    if (!jumping || jumping->ActiveSelf()) return;
    // Picks both the facing and the path: a collider at x 365 entering an area at x 370 gives
    // true, hence a scale of -1 and `leftPoints`.
    const bool left = collider.GetTransform().Position().x < GetTransform().Position().x;
    Hero* hero = Hero::Instance();
    CharacterItem* princess = hero ? hero->GetItem(ItemTypes::Princess) : nullptr;
    // Leaving before anything is changed keeps the area usable for a later entry with the
    // princess.
    if (!princess) return;
    Engine::Transform* landedTransform = jumping->GetTransform().GetChild(0);
    Engine::SceneObject* landed = landedTransform ? &landedTransform->Owner() : nullptr;

    auto localization = Core::Get<Services::ILocalizationService>();
    const std::string line = localization ? localization->GetLocalizedString(princessMessaje) : princessMessaje;
    auto balloon = std::make_shared<LinearCalulatedTimeReadingChatData>(landed, line, 1.0f, 0.15f, false,
                                                                        ChatImportances::Undefined);
    if (auto* sprite = princess->GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);

    jumping->GetTransform().SetLocalScale({left ? -1.0f : 1.0f, 1, 1});
    jumping->SetActive(true);
    // Starts the jumper where the carried princess was, so the swap of sprites does not show as a
    // jump in position.
    jumping->GetTransform().SetPosition(princess->GetTransform().Position());
    ChatManager::DisplayMessage(balloon);

    const std::vector<Engine::Vec3>& points = left ? leftPoints : rightPoints;
    // The callback runs after this method has returned, so it holds handles, which can be found
    // empty if either object is gone by then.
    Engine::Handle<Engine::SceneObject> jumper(jumping);
    Engine::Handle<Engine::SceneObject> landing(landed);
    // Being speed based, the jump lasts as long as its path is long: the default right-hand
    // segment of about 1.74 units takes about 1.74 seconds at velocity 1.
    Engine::Tweens::Path(jumping->GetTransform(), points, velocity, Engine::PathType::Linear,
                         Engine::PathMode::Full3D, 10)
        .SetSpeedBased()
        .SetEase(Engine::Ease::Linear)
        .OnComplete([jumper, landing, balloon] {
            // Only the sprite goes off, because the landed figure is a child of this object and
            // has to stay in an active parent.
            if (Engine::SceneObject* j = jumper.Get())
                if (auto* sprite = j->GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
            if (Engine::SceneObject* l = landing.Get()) l->SetActive(true);
            ChatManager::HideMessage(balloon);
        });
}

}  // namespace Brem
