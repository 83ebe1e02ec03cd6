#include "character/core/Damage.hpp"

#include "character/core/IMob.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

std::string_view DamageTypeExtension::AsString(DamageType type) {
    switch (type) {
        case DamageType::NONE: return "NONE";
        case DamageType::PHYSICAL: return "PHYSICAL";
        case DamageType::FIRE: return "FIRE";
        case DamageType::COLD: return "COLD";
        case DamageType::ELECTRICAL: return "ELECTRICAL";
        case DamageType::POISON: return "POISON";
        case DamageType::MAGIC: return "MAGIC";
        case DamageType::HOLY: return "HOLY";
        case DamageType::DEMONIC: return "DEMONIC";
        case DamageType::HEAD_STOMP: return "HEAD_STOMP";
        case DamageType::PLATFORM_BOBBLE: return "PLATFORM_BOBBLE";
        case DamageType::CUSTOM_1: return "VENGFUL";
        case DamageType::CUSTOM_2: return "MALOVENT";
        case DamageType::CUSTOM_3: return "CUSTOM_3";
        case DamageType::AUTO_KILL: return "AUTO_KILL";
        case DamageType::TIME_EXPIRED: return "TIME_EXPIRED";
        case DamageType::SKIP_ANIMATION: return "SKIP_ANIMATION";
        case DamageType::LANDING: return "LANDING";
    }
    // A number outside the enumeration is shown as that number.
    return {};
}

std::string DescribeMob(const IMob* mob) {
    if (!mob) return {};
    if (const auto* c = dynamic_cast<const Engine::Component*>(mob))
        return c->Owner().Name() + " (" + c->TypeName() + ")";
    return "mob";
}

namespace {
std::string Describe(const DamageInfo* info) {
    if (!info) return "DamageInfo -  NONE by ";
    std::string type(DamageTypeExtension::AsString(info->GetDamageType()));
    if (type.empty()) type = std::to_string(static_cast<int32_t>(info->GetDamageType()));
    return "DamageInfo - " + std::to_string(info->Amount()) + " " + type + " by " + DescribeMob(info->DamageCauser);
}
}  // namespace

std::string DamageInfoEventArgs::ToString() const { return Describe(GetDamageInfo()); }

std::string ExtraDamageInfoEventArgs::ToString() const { return Describe(GetDamageInfo()) + " - " + attackName_; }

}  // namespace Stridekit
