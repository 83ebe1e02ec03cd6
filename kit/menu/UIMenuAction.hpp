#pragma once
#include <array>
#include <cstdint>

#include "engine/EnumNames.hpp"

namespace Stridekit::Extras {

/// What confirming a menu item does. Several values only make sense on the specialised items
/// (key configuration, volume, inventory, number of players); a plain item warns for those.
enum class UIMenuAction : int32_t {
    SHOW_MENU = 0,
    LOAD_SCENE = 1,
    CONFIGURE_KEY = 2,
    RESTORE_DEFAULT_KEYS = 3,
    SWITCH_INPUT_TYPE = 4,
    MUSIC_VOLUME = 5,
    SFX_VOLUME = 6,
    SEND_MESSAGE = 7,
    ACTIVATE_OBJECT = 8,
    DEACTIVATE_OBJECT = 9,
    EXIT = 10,
    PAUSE_AND_HIDE = 11,
    USE_ITEM = 12,
    USE_ITEM_AND_HIDE = 13,
    NUMBER_OF_PLAYERS = 14,
    SELECT_PLAYER = 15,
    ACTIVATE_ITEM = 16,
    DEACTIVATE_ITEM = 17,
};

}  // namespace Stridekit::Extras

template <> struct Engine::EnumInfo<Stridekit::Extras::UIMenuAction> {
    using A = Stridekit::Extras::UIMenuAction;
    static constexpr std::array<Engine::EnumEntry<A>, 18> entries{{
        {A::SHOW_MENU, "SHOW_MENU"},
        {A::LOAD_SCENE, "LOAD_SCENE"},
        {A::CONFIGURE_KEY, "CONFIGURE_KEY"},
        {A::RESTORE_DEFAULT_KEYS, "RESTORE_DEFAULT_KEYS"},
        {A::SWITCH_INPUT_TYPE, "SWITCH_INPUT_TYPE"},
        {A::MUSIC_VOLUME, "MUSIC_VOLUME"},
        {A::SFX_VOLUME, "SFX_VOLUME"},
        {A::SEND_MESSAGE, "SEND_MESSAGE"},
        {A::ACTIVATE_OBJECT, "ACTIVATE_OBJECT"},
        {A::DEACTIVATE_OBJECT, "DEACTIVATE_OBJECT"},
        {A::EXIT, "EXIT"},
        {A::PAUSE_AND_HIDE, "PAUSE_AND_HIDE"},
        {A::USE_ITEM, "USE_ITEM"},
        {A::USE_ITEM_AND_HIDE, "USE_ITEM_AND_HIDE"},
        {A::NUMBER_OF_PLAYERS, "NUMBER_OF_PLAYERS"},
        {A::SELECT_PLAYER, "SELECT_PLAYER"},
        {A::ACTIVATE_ITEM, "ACTIVATE_ITEM"},
        {A::DEACTIVATE_ITEM, "DEACTIVATE_ITEM"},
    }};
};
