#pragma once
#include <array>
#include <cstdint>

#include "character/core/EventRecords.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class SceneObject;
}

namespace Stridekit {

class CameraZone;
class Platform;
class Trigger;
class TriggerCombiner;

/// What a trigger does to one receiver when it fires or leaves. The values are powers of two,
/// but a receiver row holds exactly one; a combined value does nothing.
PIXELRUN_ENUM(TriggerActionType, int32_t,
    NOTHING = 0,
    SEND_MESSAGE = 1,
    ACTIVATE_PLATFORM = 2,
    DEACTIVATE_PLATFORM = 4,
    ACTIVATE_OBJECT = 8,
    DEACTIVATE_OBJECT = 16,
    CHANGE_CAMERA_ZONE = 32,
    SWITCH_SPRITE = 64,
    SHOW_DIALOG = 128,
    HIDE_DIALOG = 256,
    OPEN_DOOR = 512,
    CLOSE_DOOR = 1024,
    ACTIVATE_SPAWN_POINT = 2048,
    PLAY_ANIMATION = 4096,
    FORWARD = 8192
)

/// One receiver of a trigger with its enter and leave actions. `platform`, `cameraZone` and
/// `combiner` are taken from the receiver's components when the trigger starts.
struct TriggerTarget {
    Engine::Handle<Engine::SceneObject> receiver;
    TriggerActionType enterAction = TriggerActionType::NOTHING;
    TriggerActionType leaveAction = TriggerActionType::NOTHING;
    Engine::Handle<Platform> platform;
    Engine::Handle<CameraZone> cameraZone;
    Engine::SpriteRef newSprite;
    Engine::Handle<TriggerCombiner> combiner;

    static void Describe(Engine::TypeBuilder<TriggerTarget>& t) {
        t.Field("receiver", &TriggerTarget::receiver)
            .Field("enterAction", &TriggerTarget::enterAction)
            .Field("leaveAction", &TriggerTarget::leaveAction)
            .Field("newSprite", &TriggerTarget::newSprite);
    }
};

/// A trigger fired or left: the character concerned (may be none) and the trigger.
class TriggerEventArgs : public CharacterEventArgs {
public:
    TriggerEventArgs(Trigger* trigger, Character* character) : CharacterEventArgs(character), trigger_(trigger) {}
    Trigger* GetTrigger() const { return trigger_; }

private:
    Trigger* trigger_ = nullptr;
};

}  // namespace Stridekit
