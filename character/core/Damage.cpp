/*
 * Builds the texts for damage events. Both ToString methods go through one Describe helper, which
 * takes the kind from AsString and the causer from DescribeMob.
 */
#include "character/core/Damage.hpp"

#include "character/core/IMob.hpp"
#include "engine/Component.hpp"
#include "engine/SceneObject.hpp"

namespace Stridekit {

std::string_view AsString(DamageType type) {
    switch (type) {
        case DamageType::CUSTOM_1: return "VENGFUL";
        case DamageType::CUSTOM_2: return "MALOVENT";
        default: return Engine::EnumUtils<DamageType>::Name(type);
    }
}

std::string DescribeMob(const IMob* mob) {
    if (!mob) return {};
    // IMob is not a Component, so this casts across to the object's other base at run time; a mob
    // that is no component falls through to the plain word.
    if (const auto* c = dynamic_cast<const Engine::Component*>(mob))
        return c->Owner().Name() + " (" + c->TypeName() + ")";
    return "mob";
}

namespace {
std::string Describe(const DamageInfo* info) {
    if (!info) return "DamageInfo -  NONE by ";
    std::string type(AsString(info->GetDamageType()));
    // A number without a name is printed as digits, so 99 gives "99" and the text keeps its shape.
    if (type.empty()) type = std::to_string(static_cast<int32_t>(info->GetDamageType()));
    return "DamageInfo - " + std::to_string(info->Amount()) + " " + type + " by " + DescribeMob(info->DamageCauser);
}
}  // namespace

std::string DamageInfoEventArgs::ToString() const { return Describe(GetDamageInfo()); }

std::string ExtraDamageInfoEventArgs::ToString() const { return Describe(GetDamageInfo()) + " - " + attackName_; }

}  // namespace Stridekit
