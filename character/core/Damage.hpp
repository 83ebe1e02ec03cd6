#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "character/common/HandlerList.hpp"
#include "engine/EnumNames.hpp"
#include "engine/Math.hpp"

namespace Stridekit {

class IMob;

PIXELRUN_ENUM(DamageType, int32_t,
    NONE = 0,
    PHYSICAL = 1,
    FIRE = 2,
    COLD = 3,
    ELECTRICAL = 4,
    POISON = 5,
    MAGIC = 6,
    HOLY = 7,
    DEMONIC = 8,
    HEAD_STOMP = 9,
    PLATFORM_BOBBLE = 10,
    CUSTOM_1 = 11,
    CUSTOM_2 = 12,
    CUSTOM_3 = 13,
    AUTO_KILL = 14,     ///< a hurt box kills instead of damaging
    TIME_EXPIRED = 15,  ///< what the level timer kills with
    SKIP_ANIMATION = 16,
    LANDING = 17
)

/// The value's name (EnumInfo), except "VENGFUL" for CUSTOM_1 and "MALOVENT" for CUSTOM_2, the
/// names the damage texts show; empty for a number outside the enumeration.
std::string_view AsString(DamageType type);

/// One hit of damage: the amount in health points, its kind, the direction from the damaged
/// thing towards the source (not normalised) and the mob that caused it, if any.
class DamageInfo {
public:
    DamageInfo() = default;
    DamageInfo(int32_t amount, DamageType damageType, Engine::Vec2 direction, IMob* damageCauser = nullptr) {
        SetAmount(amount);
        SetDamageType(damageType);
        SetDirection(direction);
        DamageCauser = damageCauser;
    }
    virtual ~DamageInfo() = default;
    DamageInfo(const DamageInfo&) = default;
    DamageInfo& operator=(const DamageInfo&) = default;

    virtual int32_t Amount() const { return amount_; }
    virtual void SetAmount(int32_t amount) { amount_ = amount; }
    virtual Engine::Vec2 Direction() const { return direction_; }
    virtual void SetDirection(Engine::Vec2 direction) { direction_ = direction; }
    virtual DamageType GetDamageType() const { return damageType_; }
    virtual void SetDamageType(DamageType type) { damageType_ = type; }

    IMob* DamageCauser = nullptr;

private:
    int32_t amount_ = 0;
    Engine::Vec2 direction_;
    DamageType damageType_ = DamageType::NONE;
};

/// The damage event record; one is kept and refilled for many raises.
class DamageInfoEventArgs : public EventArgs {
public:
    DamageInfoEventArgs() = default;
    explicit DamageInfoEventArgs(DamageInfo* info) : info_(info) {}

    DamageInfo* GetDamageInfo() const { return info_; }
    virtual void UpdateDamageInfoEventArgs(DamageInfo* info) { info_ = info; }
    /// "DamageInfo - {amount} {type} by {causer}".
    virtual std::string ToString() const;

private:
    DamageInfo* info_ = nullptr;
};

/// A damage record that also names the attack that caused it.
class ExtraDamageInfoEventArgs : public DamageInfoEventArgs {
public:
    using DamageInfoEventArgs::DamageInfoEventArgs;
    using DamageInfoEventArgs::UpdateDamageInfoEventArgs;

    const std::string& AttackName() const { return attackName_; }
    virtual void UpdateDamageInfoEventArgs(DamageInfo* info, const std::string& attackName) {
        UpdateDamageInfoEventArgs(info);
        attackName_ = attackName;
    }
    /// "DamageInfo - {amount} {type} by {causer} - {attack name}".
    std::string ToString() const override;

private:
    std::string attackName_;
};

class HealedEventArgs : public EventArgs {
public:
    explicit HealedEventArgs(int32_t amount) : Amount(amount) {}
    int32_t Amount = 0;
};

/// How an event record names a mob: its scene object's name and type, or "" for none.
std::string DescribeMob(const IMob* mob);

}  // namespace Stridekit
