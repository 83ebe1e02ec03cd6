/*
 * Answers each kind of requirement from its source: constants for the build, the current hero, or
 * a service fetched from the container at the time of the check. The list helpers then combine
 * such answers, and they differ in how they treat empty entries and in where they stop. Each
 * Describe ties field names to the members that CheckRequirement reads, and the function at the
 * end records the types in the registry. Checks run on demand and store no result, so a repeated
 * check can answer differently once the game state has changed.
 */
#include "run/triggers/TriggerRequirements.hpp"

#include "character/movements/air/AirMovement_Variable.hpp"
#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "run/hero/Hero.hpp"
#include "run/triggers/SuperFormRequirement.hpp"
#include "services/container/Core.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/localization/ILocalizationService.hpp"
#include "services/scenes/ISceneService.hpp"
#include "services/util/PlatformUtils.hpp"

namespace Brem {

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

// --- build ---

bool BuildModeRequirement::CheckRequirement() {
    // The tags are fixed properties of the build, decided when it is made.
    switch (mode) {
        // The tags with a Not counterpart must stay opposite: ArcadeMode is false and NotArcade
        // true, ChineseOnly is true and NotChineseOnly false. Changing one answer means changing
        // its partner.
        case ModeTags::DebugMode: return false;
        case ModeTags::ArcadeMode: return false;
        case ModeTags::NotArcade: return true;
        case ModeTags::SteamEnabled: return false;
        case ModeTags::ChineseOnly: return true;
        case ModeTags::NotChineseOnly: return false;
        case ModeTags::IiRcadePlatform: return false;
        case ModeTags::NotIiRcadePlatform: return true;
    }
    // Reached when `mode` holds a number outside the named tags; such a requirement fails.
    return false;
}

void BuildModeRequirement::Describe(Engine::TypeBuilder<BuildModeRequirement>& t) {
    t.Field("mode", &BuildModeRequirement::mode);
}

// --- the hero (a scene without a hero answers false) ---

bool ItemCountRequirement::CheckRequirement() {
    const Hero* hero = Hero::Instance();
    // The null test comes first, so without a hero even an `itemCount` of 0 fails.
    return hero && hero->CurrentItemCount() >= itemCount;
}

void ItemCountRequirement::Describe(Engine::TypeBuilder<ItemCountRequirement>& t) {
    t.Field("itemCount", &ItemCountRequirement::itemCount);
}

bool ItemTypeRequirement::CheckRequirement() {
    const Hero* hero = Hero::Instance();
    // Tested apart from the comparison below; otherwise `reverse` would turn a missing hero into a
    // true answer.
    if (!hero) return false;
    // The inequality flips the answer when `reverse` is set: an item that is carried gives true !=
    // false, so true, but true != true, so false, with `reverse`.
    return hero->HasItem(item) != reverse;
}

void ItemTypeRequirement::Describe(Engine::TypeBuilder<ItemTypeRequirement>& t) {
    t.Field("item", &ItemTypeRequirement::item).Field("reverse", &ItemTypeRequirement::reverse);
}

bool JumpHeightRequirement::CheckRequirement() {
    const Hero* hero = Hero::Instance();
    // Either the hero or its air movement may be absent, and both cases end in the same null test.
    const Stridekit::AirMovement_Variable* air = hero ? hero->AirMovement() : nullptr;
    if (!air) return false;
    // With the default bounds 0 and 10, a jump height of 10 passes and 10.5 fails. A minimum set
    // above the maximum can never pass.
    return minJumpHeight <= air->maxJumpHeight && air->maxJumpHeight <= maxJumpHeight;
}

void JumpHeightRequirement::Describe(Engine::TypeBuilder<JumpHeightRequirement>& t) {
    t.Field("minJumpHeight", &JumpHeightRequirement::minJumpHeight)
        .Field("maxJumpHeight", &JumpHeightRequirement::maxJumpHeight);
}

bool HeroFacingRequirement::CheckRequirement() {
    const Hero* hero = Hero::Instance();
    if (!hero) return false;
    const bool facingLeft = hero->FacingScaleX() < 0;
    // `left` chooses a side and is not a switch for the test: left unset, it demands a hero facing
    // right, so a scale of -1 fails.
    return left ? facingLeft : !facingLeft;
}

void HeroFacingRequirement::Describe(Engine::TypeBuilder<HeroFacingRequirement>& t) {
    t.Field("left", &HeroFacingRequirement::left);
}

// --- the slot ---

bool MilestoneRequirement::CheckRequirement() {
    // The same flip as for items: with `reverse`, a milestone still locked gives false != true and
    // passes.
    return Core::Get<Services::IProgressionService>()->IsMilestoneUnlocked(milestoneType) != reverse;
}

void MilestoneRequirement::Describe(Engine::TypeBuilder<MilestoneRequirement>& t) {
    t.Field("milestoneType", &MilestoneRequirement::milestoneType).Field("reverse", &MilestoneRequirement::reverse);
}

bool EndingCountRequirement::CheckRequirement() {
    const int count = Core::Get<Services::IProgressionService>()->UnlockedEndingsCount();
    // The slot's count has to stay the first operand, since a comparison that is not symmetric
    // would change its meaning if the two numbers were swapped.
    return ComparatorUtils::Compare(count, comparation, endingsUnlockedCount);
}

void EndingCountRequirement::Describe(Engine::TypeBuilder<EndingCountRequirement>& t) {
    t.Field("endingsUnlockedCount", &EndingCountRequirement::endingsUnlockedCount)
        .Field("comparation", &EndingCountRequirement::comparation);
}

bool EndingUnlockedRequirement::CheckRequirement() {
    return Core::Get<Services::IProgressionService>()->IsEndingUnlocked(endingType) != reverse;
}

void EndingUnlockedRequirement::Describe(Engine::TypeBuilder<EndingUnlockedRequirement>& t) {
    t.Field("endingType", &EndingUnlockedRequirement::endingType).Field("reverse", &EndingUnlockedRequirement::reverse);
}

bool HasOptionalProgressionUnlocked::CheckRequirement() {
    return Core::Get<Services::IOptionalProgressionService>()->IsUnlocked(id);
}

// The answer is worked out anew instead of being passed in, so a debugging collection asks the
// service twice for this entry: once for the check and once for the log.
void HasOptionalProgressionUnlocked::Log(bool debug) {
    if (debug) Engine::Console::Info(BoolText(CheckRequirement()));
}

void HasOptionalProgressionUnlocked::Describe(Engine::TypeBuilder<HasOptionalProgressionUnlocked>& t) {
    t.Field("id", &HasOptionalProgressionUnlocked::id);
}

// --- language, scene, platform ---

bool MonoLanguageRequirement::CheckRequirement() {
    // Both values of the field are a condition: the default false passes when the service reports
    // false and fails in a game with a single language.
    return Core::Get<Services::ILocalizationService>()->Monolanguage() == monolanguage;
}

void MonoLanguageRequirement::Describe(Engine::TypeBuilder<MonoLanguageRequirement>& t) {
    t.Field("monolanguage", &MonoLanguageRequirement::monolanguage);
}

void LexLanguageSelector::Describe(Engine::TypeBuilder<LexLanguageSelector>& t) {
    t.Field("selected", &LexLanguageSelector::selected);
}

bool LexLanguageRequirement::CheckRequirement() {
    // The loop would give the same answer for an empty list; returning here spares the service
    // lookup.
    if (languages.empty()) return false;
    const std::string current = Core::Get<Services::ILocalizationService>()->CurrentLanguage();
    // Plain string equality, so case and region count: "es" matches neither "ES" nor "es-MX".
    for (const LexLanguageSelector& language : languages)
        if (language.selected == current) return true;
    return false;
}

void LexLanguageRequirement::Describe(Engine::TypeBuilder<LexLanguageRequirement>& t) {
    t.Field("languages", &LexLanguageRequirement::languages);
}

bool OnSceneRequirement::CheckRequirement() {
    const Services::SceneData current = Core::Get<Services::ISceneService>()->CurrentScene();
    for (const Services::SceneData& s : scene)
        if (s == current) return !reverse;
    // An empty list also ends here, so it passes with `reverse` and fails without it.
    return reverse;
}

void OnSceneRequirement::Describe(Engine::TypeBuilder<OnSceneRequirement>& t) {
    t.Field("reverse", &OnSceneRequirement::reverse).Field("scene", &OnSceneRequirement::scene);
}

bool EnginePlatformRequirement::CheckRequirement() {
    for (Engine::PlatformId p : platforms)
        if (PlatformUtils::CheckPlatform(p)) return true;
    // The second list widens the first: a match in either is enough, and with both empty the
    // answer is false.
    for (Engine::PlatformId p : aditionalPlatforms)
        if (PlatformUtils::CheckPlatform(p)) return true;
    return false;
}

void EnginePlatformRequirement::Test() { Engine::Console::Info(BoolText(CheckRequirement())); }

void EnginePlatformRequirement::Describe(Engine::TypeBuilder<EnginePlatformRequirement>& t) {
    t.Field("platforms", &EnginePlatformRequirement::platforms)
        .Field("aditionalPlatforms", &EnginePlatformRequirement::aditionalPlatforms);
}

// --- lists ---

bool DisyuntiveRequirement::CheckRequirement() {
    // An empty entry is logged on every check but does not decide the result, as a later entry can
    // still pass. Entries after the first one that passes are not looked at, so an empty one there
    // goes unreported.
    for (const auto& requirement : requirements) {
        if (!requirement) {
            Engine::Console::Error("DisyuntiveRequirement has an empty entry in its requirements");
            continue;
        }
        if (requirement->CheckRequirement()) return true;
    }
    return false;
}

void DisyuntiveRequirement::Describe(Engine::TypeBuilder<DisyuntiveRequirement>& t) {
    t.Field("requirements", &DisyuntiveRequirement::requirements);
}

bool TriggerRequirementCollection::Check() {
    bool result = true;
    for (const auto& requirement : requirements) {
        // Skipped without a message, so a list that is empty or has nothing but empty entries
        // passes.
        if (!requirement) continue;
        const bool passed = requirement->CheckRequirement();
        // Called before the failure test, so that the entry that ends the loop is logged as well.
        requirement->Log(debug);
        if (!passed) {
            result = false;
            break;
        }
    }
    return DebugResult(result);
}

// Hands `check` back unchanged, which lets Check end with this call whether or not debugging is
// on.
bool TriggerRequirementCollection::DebugResult(bool check) const {
    if (debug) Engine::Console::Info(BoolText(check));
    return check;
}

void TriggerRequirementCollection::Describe(Engine::TypeBuilder<TriggerRequirementCollection>& t) {
    t.Field("requirements", &TriggerRequirementCollection::requirements)
        .Field("debug", &TriggerRequirementCollection::debug);
}

// Stricter than the collection above, as an empty entry fails the whole list. For a passing, an
// empty and a failing entry, the second one is reported and ends the check, and the third is never
// run. An empty entry behind a failing one is not reported.
bool TriggerRequirementUtils::AllRestrictionsSatisfied(const RequirementList& requirements) {
    for (const auto& requirement : requirements) {
        if (!requirement) {
            Engine::Console::Error("A requirement list has an empty entry");
            return false;
        }
        if (!requirement->CheckRequirement()) return false;
    }
    return true;
}

// The kinds derived from ITriggerRequirement name it as their base, matching the pointers a
// RequirementList holds. LexLanguageSelector and TriggerRequirementCollection do not derive from
// it and are recorded alone. A new requirement kind needs its own entry here.
void RegisterTriggerRequirementTypes() {
    using Engine::TypeRegistry;
    TypeRegistry::Record<BuildModeRequirement, ITriggerRequirement>("BuildModeRequirement");
    TypeRegistry::Record<ItemCountRequirement, ITriggerRequirement>("ItemCountRequirement");
    TypeRegistry::Record<ItemTypeRequirement, ITriggerRequirement>("ItemTypeRequirement");
    TypeRegistry::Record<JumpHeightRequirement, ITriggerRequirement>("JumpHeightRequirement");
    TypeRegistry::Record<MilestoneRequirement, ITriggerRequirement>("MilestoneRequirement");
    TypeRegistry::Record<MonoLanguageRequirement, ITriggerRequirement>("MonoLanguageRequirement");
    TypeRegistry::Record<DisyuntiveRequirement, ITriggerRequirement>("DisyuntiveRequirement");
    TypeRegistry::Record<EndingCountRequirement, ITriggerRequirement>("EndingCountRequirement");
    TypeRegistry::Record<EndingUnlockedRequirement, ITriggerRequirement>("EndingUnlockedRequirement");
    TypeRegistry::Record<HeroFacingRequirement, ITriggerRequirement>("HeroFacingRequirement");
    TypeRegistry::Record<SuperFormRequirement, ITriggerRequirement>("SuperFormRequirement");
    TypeRegistry::Record<LexLanguageSelector>("LexLanguageSelector");
    TypeRegistry::Record<LexLanguageRequirement, ITriggerRequirement>("LexLanguageRequirement");
    TypeRegistry::Record<OnSceneRequirement, ITriggerRequirement>("OnSceneRequirement");
    TypeRegistry::Record<EnginePlatformRequirement, ITriggerRequirement>("EnginePlatformRequirement");
    TypeRegistry::Record<HasOptionalProgressionUnlocked, ITriggerRequirement>("HasOptionalProgressionUnlocked");
    TypeRegistry::Record<TriggerRequirementCollection>("TriggerRequirementCollection");
}

}  // namespace Brem
