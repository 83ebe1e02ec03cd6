#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "character/core/AnimationState.hpp"
#include "character/core/Damage.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"
#include "engine/Object.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/serialization/TypeRegistry.hpp"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Stridekit {

/// What a responder does (the action vocabulary of responders and power-ups).
PIXELRUN_ENUM(EventResponseType, int32_t,
    DEBUG_LOG = 0,
    SEND_MESSSAGE = 1,
    ACTIVATE_OBJECT = 2,
    DEACTIVATE_OBJECT = 3,
    ENABLE_BEHAVIOUR = 4,
    DISABLE_BEHAVIOUR = 5,
    OVERRIDE_ANIMATON = 6,
    CLEAR_ANIMATION_OVERRIDE = 7,
    PLAY_PARTICLES = 8,
    PAUSE_PARTICLES = 9,
    SWITCH_SPRITE = 10,
    PLAY_SFX = 11,
    PLAY_SONG = 12,
    STOP_SONG = 13,
    MAKE_INVULNERABLE = 14,
    MAKE_VULNERABLE = 15,
    LEVEL_COMPLETE = 16,
    LOAD_SCENE = 17,
    LOCK = 18,
    UNLOCK = 19,
    RESPAWN = 20,
    SET_ACTIVE_RESPAWN = 21,
    START_EFFECT = 22,
    FLIP_GRAVITY = 23,
    SPECIAL_MOVE_ANIMATION = 24,
    START_SWIM = 25,
    STOP_SWIM = 26,
    ADD_SCORE = 27,
    RESET_SCORE = 28,
    PLAY_ANIMATION = 29,
    STOP_ANIMATION = 30,
    ADD_LIVES = 31,
    UPDATE_MAX_HEALTH = 32,
    SET_MAX_HEALTH = 33,
    UPDATE_MAX_LIVES = 34,
    SET_MAX_LIVES = 35,
    UPDATE_ITEM_MAX = 36,
    SET_ITEM_MAX = 37,
    SET_TAGGED_PROPERTY = 38,
    ADD_TO_TAGGED_PROPERTY = 39,
    MULTIPLY_TAGGED_PROPERTY = 40,
    SPAWN_ITEM = 41,
    ADD_VELOCITY = 42,
    SET_VELOCITY = 43,
    SET_DEPTH = 44,
    POWER_UP = 45,
    RESET_POWER_UP = 46,
    COLLECT_ITEM = 47,
    CONSUME_ITEM = 48,
    HEAL = 49,
    DAMAGE = 50,
    KILL = 51,
    SWIM_SURFACE = 52,
    ACTIVATE_ITEM = 53,
    DEACTIVATE_ITEM = 54
)

struct EventResponseExtensions {
    /// The action's place in the editor's menu ("Other/" + number for a value not listed).
    static std::string GetName(EventResponseType type);
    /// The empty string for every action.
    static std::string GetDescription(EventResponseType type);
};

/// One configured action of a responder: which action, its delay and the targets and values
/// the action reads (each action reads only the fields it needs).
struct EventResponse {
    EventResponseType responseType = EventResponseType::DEBUG_LOG;
    /// Seconds of kit frame time; 0 acts at once.
    float delay = 0;
    Engine::Handle<Engine::SceneObject> targetObject;
    Engine::Handle<Engine::Component> targetComponent;
    /// A message, scene, level, respawn point, song, score type, item type, power-up type,
    /// tagged-property name or state name, by action.
    std::string message;
    std::string overrideState;
    Engine::SpriteRef newSprite;
    AnimationState animationState = AnimationState::IDLE;
    int32_t intValue = 0;
    Engine::Vec2 vectorValue;
    /// Relative to facing, or a force relative to the body's rotation.
    bool boolValue = false;
    float floatValue = 0;
    DamageType damageType = DamageType::NONE;

    /// All thirteen fields equal (targets by identity).
    bool operator==(const EventResponse& other) const;

    static void Describe(Engine::TypeBuilder<EventResponse>& t) {
        t.Field("responseType", &EventResponse::responseType)
            .Field("delay", &EventResponse::delay)
            .Field("targetObject", &EventResponse::targetObject)
            .Field("targetComponent", &EventResponse::targetComponent)
            .Field("message", &EventResponse::message)
            .Field("overrideState", &EventResponse::overrideState)
            .Field("newSprite", &EventResponse::newSprite)
            .Field("animationState", &EventResponse::animationState)
            .Field("intValue", &EventResponse::intValue)
            .Field("vectorValue", &EventResponse::vectorValue)
            .Field("boolValue", &EventResponse::boolValue)
            .Field("floatValue", &EventResponse::floatValue)
            .Field("damageType", &EventResponse::damageType);
    }
};

}  // namespace Stridekit
