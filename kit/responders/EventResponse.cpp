/*
 * Turns an action type into its menu path and compares two configured actions field by field.
 * GetName and operator== share no state and neither changes anything; GetName depends on the
 * EventResponseType enum and operator== on the field list of EventResponse, so a change to either
 * declaration has to be carried over here by hand. The labels do not steer the actions:
 * GenericResponder switches on the enum value, not on the path.
 */
#include "kit/responders/EventResponse.hpp"

namespace Stridekit {

// The slashes split a path into nested groups, so Effects/Particles/Play Particles lies two groups
// deep. Groups follow the subject, not the enum's numbers: SWIM_SURFACE is 52 yet shares
// Character/Movement with START_SWIM, which is 25. The switch has no default, which lets a
// compiler with switch warnings on report an enumerator that has no label.
std::string EventResponseExtensions::GetName(EventResponseType type) {
    switch (type) {
        case EventResponseType::DEBUG_LOG: return "General/Debug Log";
        case EventResponseType::SEND_MESSSAGE: return "General/Send Message";
        case EventResponseType::ACTIVATE_OBJECT: return "Activation/Activate Object";
        case EventResponseType::DEACTIVATE_OBJECT: return "Activation/Deactivate Object";
        case EventResponseType::ENABLE_BEHAVIOUR: return "Activation/Enable Behaviour";
        case EventResponseType::DISABLE_BEHAVIOUR: return "Activation/DisableBehaviour";
        case EventResponseType::OVERRIDE_ANIMATON: return "Animation/Animation Override";
        case EventResponseType::CLEAR_ANIMATION_OVERRIDE: return "Animation/Clear Animation Override";
        case EventResponseType::PLAY_PARTICLES: return "Effects/Particles/Play Particles";
        case EventResponseType::PAUSE_PARTICLES: return "Effects/Particles/Pause Particles";
        case EventResponseType::SWITCH_SPRITE: return "Animation/Switch Sprite";
        case EventResponseType::PLAY_SFX: return "Effects/Sound/Play SFX";
        case EventResponseType::PLAY_SONG: return "Effects/Sound/Play Song";
        case EventResponseType::STOP_SONG: return "Effects/Sound/Stop Song";
        case EventResponseType::MAKE_INVULNERABLE: return "Character/Health/Make Invulnerable";
        case EventResponseType::MAKE_VULNERABLE: return "Character/Health/Make Vulnerable";
        case EventResponseType::LEVEL_COMPLETE: return "Level/Level Complete";
        case EventResponseType::LOAD_SCENE: return "Level/Load Scene";
        case EventResponseType::LOCK: return "Level/Lock Level";
        case EventResponseType::UNLOCK: return "Level/Unlock Level";
        case EventResponseType::RESPAWN: return "Character/Respawn/Respawn";
        case EventResponseType::SET_ACTIVE_RESPAWN: return "Level/Set Active Respawn";
        case EventResponseType::START_EFFECT: return "Effects/FX System/Start Effect";
        case EventResponseType::FLIP_GRAVITY: return "Character/Special/Flip Gravity";
        case EventResponseType::SPECIAL_MOVE_ANIMATION: return "Animation/Special Move Animation";
        case EventResponseType::START_SWIM: return "Character/Movement/Start Swim";
        case EventResponseType::STOP_SWIM: return "Character/Movement/Stop Swim";
        case EventResponseType::ADD_SCORE: return "Score/Add Score";
        case EventResponseType::RESET_SCORE: return "Score/Reset Score";
        case EventResponseType::PLAY_ANIMATION: return "Animation/Play Animation";
        case EventResponseType::STOP_ANIMATION: return "Animation/Stop Animation";
        // The amount is signed, hence the wording: GenericResponder adds intValue to the current
        // lives, so 3 lives and an intValue of -1 ask for 2.
        case EventResponseType::ADD_LIVES: return "Character/Health/Add (or Remove) Lives";
        case EventResponseType::UPDATE_MAX_HEALTH: return "Character/Health/Add (or Remove) Max Health";
        case EventResponseType::SET_MAX_HEALTH: return "Character/Health/Set Max Health";
        case EventResponseType::UPDATE_MAX_LIVES: return "Character/Health/Add (or Remove) Max Lives";
        case EventResponseType::SET_MAX_LIVES: return "Character/Health/Set Max Lives";
        // GenericResponder passes intValue on as an increase for this action, and as the new
        // maximum for the next.
        case EventResponseType::UPDATE_ITEM_MAX: return "Character/Items/Update Item Max";
        case EventResponseType::SET_ITEM_MAX: return "Character/Items/Set Item Max";
        case EventResponseType::SET_TAGGED_PROPERTY: return "Character/Tagged Properties/Set Tagged property";
        case EventResponseType::ADD_TO_TAGGED_PROPERTY: return "Character/Tagged Properties/Add to Tagged Properery";
        case EventResponseType::MULTIPLY_TAGGED_PROPERTY: return "Character/Tagged Properties/Multiply Tagged Property";
        case EventResponseType::SPAWN_ITEM: return "Spawner/Spawn Item";
        // Adding keeps the velocity a character already has; the set action below replaces it.
        case EventResponseType::ADD_VELOCITY: return "Character/Movement/Add Velocity";
        case EventResponseType::SET_VELOCITY: return "Character/Movement/Set Velocity";
        case EventResponseType::SET_DEPTH: return "Character/Special/Set Depth";
        case EventResponseType::POWER_UP: return "Character/Power-Up/Grant Power-Up";
        case EventResponseType::RESET_POWER_UP: return "Character/Power-Up/Reset Power-Up";
        case EventResponseType::COLLECT_ITEM: return "Character/Items/Collect Item";
        case EventResponseType::CONSUME_ITEM: return "Character/Items/Consume Item";
        case EventResponseType::HEAL: return "Character/Health/Heal";
        case EventResponseType::DAMAGE: return "Character/Health/Damage";
        case EventResponseType::KILL: return "Character/Health/Kill";
        case EventResponseType::SWIM_SURFACE: return "Character/Movement/Swim On Surface";
        case EventResponseType::ACTIVATE_ITEM: return "Activation Group/Activate";
        case EventResponseType::DEACTIVATE_ITEM: return "Activation Group/Deactivate";
    }
    // Reached only for a number outside the labels above: a value of 60 gives Other/60.
    return "Other/" + std::to_string(static_cast<int32_t>(type));
}

std::string EventResponseExtensions::GetDescription(EventResponseType) { return {}; }

bool EventResponse::operator==(const EventResponse& o) const {
    return responseType == o.responseType && delay == o.delay && targetObject.Get() == o.targetObject.Get() &&
           targetComponent.Get() == o.targetComponent.Get() && message == o.message &&
           overrideState == o.overrideState && newSprite == o.newSprite && animationState == o.animationState &&
           intValue == o.intValue && vectorValue == o.vectorValue && boolValue == o.boolValue &&
           floatValue == o.floatValue && damageType == o.damageType;
}

}  // namespace Stridekit
