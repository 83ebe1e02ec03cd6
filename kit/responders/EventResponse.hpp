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
enum class EventResponseType : int32_t {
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
};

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

template <> struct Engine::EnumInfo<Stridekit::EventResponseType> {
    static constexpr std::array<Engine::EnumEntry<Stridekit::EventResponseType>, 55> entries{
        {{Stridekit::EventResponseType::DEBUG_LOG, "DEBUG_LOG"},
         {Stridekit::EventResponseType::SEND_MESSSAGE, "SEND_MESSSAGE"},
         {Stridekit::EventResponseType::ACTIVATE_OBJECT, "ACTIVATE_OBJECT"},
         {Stridekit::EventResponseType::DEACTIVATE_OBJECT, "DEACTIVATE_OBJECT"},
         {Stridekit::EventResponseType::ENABLE_BEHAVIOUR, "ENABLE_BEHAVIOUR"},
         {Stridekit::EventResponseType::DISABLE_BEHAVIOUR, "DISABLE_BEHAVIOUR"},
         {Stridekit::EventResponseType::OVERRIDE_ANIMATON, "OVERRIDE_ANIMATON"},
         {Stridekit::EventResponseType::CLEAR_ANIMATION_OVERRIDE, "CLEAR_ANIMATION_OVERRIDE"},
         {Stridekit::EventResponseType::PLAY_PARTICLES, "PLAY_PARTICLES"},
         {Stridekit::EventResponseType::PAUSE_PARTICLES, "PAUSE_PARTICLES"},
         {Stridekit::EventResponseType::SWITCH_SPRITE, "SWITCH_SPRITE"},
         {Stridekit::EventResponseType::PLAY_SFX, "PLAY_SFX"},
         {Stridekit::EventResponseType::PLAY_SONG, "PLAY_SONG"},
         {Stridekit::EventResponseType::STOP_SONG, "STOP_SONG"},
         {Stridekit::EventResponseType::MAKE_INVULNERABLE, "MAKE_INVULNERABLE"},
         {Stridekit::EventResponseType::MAKE_VULNERABLE, "MAKE_VULNERABLE"},
         {Stridekit::EventResponseType::LEVEL_COMPLETE, "LEVEL_COMPLETE"},
         {Stridekit::EventResponseType::LOAD_SCENE, "LOAD_SCENE"},
         {Stridekit::EventResponseType::LOCK, "LOCK"},
         {Stridekit::EventResponseType::UNLOCK, "UNLOCK"},
         {Stridekit::EventResponseType::RESPAWN, "RESPAWN"},
         {Stridekit::EventResponseType::SET_ACTIVE_RESPAWN, "SET_ACTIVE_RESPAWN"},
         {Stridekit::EventResponseType::START_EFFECT, "START_EFFECT"},
         {Stridekit::EventResponseType::FLIP_GRAVITY, "FLIP_GRAVITY"},
         {Stridekit::EventResponseType::SPECIAL_MOVE_ANIMATION, "SPECIAL_MOVE_ANIMATION"},
         {Stridekit::EventResponseType::START_SWIM, "START_SWIM"},
         {Stridekit::EventResponseType::STOP_SWIM, "STOP_SWIM"},
         {Stridekit::EventResponseType::ADD_SCORE, "ADD_SCORE"},
         {Stridekit::EventResponseType::RESET_SCORE, "RESET_SCORE"},
         {Stridekit::EventResponseType::PLAY_ANIMATION, "PLAY_ANIMATION"},
         {Stridekit::EventResponseType::STOP_ANIMATION, "STOP_ANIMATION"},
         {Stridekit::EventResponseType::ADD_LIVES, "ADD_LIVES"},
         {Stridekit::EventResponseType::UPDATE_MAX_HEALTH, "UPDATE_MAX_HEALTH"},
         {Stridekit::EventResponseType::SET_MAX_HEALTH, "SET_MAX_HEALTH"},
         {Stridekit::EventResponseType::UPDATE_MAX_LIVES, "UPDATE_MAX_LIVES"},
         {Stridekit::EventResponseType::SET_MAX_LIVES, "SET_MAX_LIVES"},
         {Stridekit::EventResponseType::UPDATE_ITEM_MAX, "UPDATE_ITEM_MAX"},
         {Stridekit::EventResponseType::SET_ITEM_MAX, "SET_ITEM_MAX"},
         {Stridekit::EventResponseType::SET_TAGGED_PROPERTY, "SET_TAGGED_PROPERTY"},
         {Stridekit::EventResponseType::ADD_TO_TAGGED_PROPERTY, "ADD_TO_TAGGED_PROPERTY"},
         {Stridekit::EventResponseType::MULTIPLY_TAGGED_PROPERTY, "MULTIPLY_TAGGED_PROPERTY"},
         {Stridekit::EventResponseType::SPAWN_ITEM, "SPAWN_ITEM"},
         {Stridekit::EventResponseType::ADD_VELOCITY, "ADD_VELOCITY"},
         {Stridekit::EventResponseType::SET_VELOCITY, "SET_VELOCITY"},
         {Stridekit::EventResponseType::SET_DEPTH, "SET_DEPTH"},
         {Stridekit::EventResponseType::POWER_UP, "POWER_UP"},
         {Stridekit::EventResponseType::RESET_POWER_UP, "RESET_POWER_UP"},
         {Stridekit::EventResponseType::COLLECT_ITEM, "COLLECT_ITEM"},
         {Stridekit::EventResponseType::CONSUME_ITEM, "CONSUME_ITEM"},
         {Stridekit::EventResponseType::HEAL, "HEAL"},
         {Stridekit::EventResponseType::DAMAGE, "DAMAGE"},
         {Stridekit::EventResponseType::KILL, "KILL"},
         {Stridekit::EventResponseType::SWIM_SURFACE, "SWIM_SURFACE"},
         {Stridekit::EventResponseType::ACTIVATE_ITEM, "ACTIVATE_ITEM"},
         {Stridekit::EventResponseType::DEACTIVATE_ITEM, "DEACTIVATE_ITEM"}}};
};
