#pragma once
// The tests that trigger areas, conditional cinematic steps, balloons and level objects run
// before they act: small configurable records behind ITriggerRequirement, read from scene data
// as polymorphic list entries. None keeps state: each check reads the hero, the services or the
// build afresh.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/EnumNames.hpp"
#include "engine/platform/PlatformId.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/scenes/SceneData.hpp"
#include "services/util/SharedTypes.hpp"
#include "services/util/StringExtensions.hpp"

namespace Brem {

/// A test of the game's state.
class ITriggerRequirement {
public:
    virtual ~ITriggerRequirement() = default;
    virtual bool CheckRequirement() = 0;
    /// A diagnostic hook (only the optional-progression test writes anything).
    virtual void Log(bool /*debug*/) {}
};

using RequirementList = std::vector<std::shared_ptr<ITriggerRequirement>>;

/// A fixed property of this build.
class BuildModeRequirement : public ITriggerRequirement {
public:
    PIXELRUN_NESTED_ENUM(ModeTags, int,
        DebugMode = 0,
        ArcadeMode = 1,
        NotArcade = 2,
        SteamEnabled = 3,
        ChineseOnly = 4,
        NotChineseOnly = 5,
        IiRcadePlatform = 6,
        NotIiRcadePlatform = 7
    )
    ModeTags mode = ModeTags::DebugMode;

    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<BuildModeRequirement>& t);
};

/// The hero carries at least `itemCount` items.
class ItemCountRequirement : public ITriggerRequirement {
public:
    int itemCount = 0;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<ItemCountRequirement>& t);
};

/// The hero carries an item of the kind (not, with `reverse`).
class ItemTypeRequirement : public ITriggerRequirement {
public:
    ItemTypes item = ItemTypes::None;
    bool reverse = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<ItemTypeRequirement>& t);
};

/// The hero's highest jump (which its weight lowers) lies within the bounds, both included.
class JumpHeightRequirement : public ITriggerRequirement {
public:
    float minJumpHeight = 0;
    float maxJumpHeight = 10;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<JumpHeightRequirement>& t);
};

/// A milestone is unlocked in the slot (not, with `reverse`).
class MilestoneRequirement : public ITriggerRequirement {
public:
    MilestoneTypes milestoneType = MilestoneTypes::None;
    bool reverse = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<MilestoneRequirement>& t);
};

/// The game has one language only (or more, with `monolanguage` false).
class MonoLanguageRequirement : public ITriggerRequirement {
public:
    bool monolanguage = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<MonoLanguageRequirement>& t);
};

/// At least one inner requirement holds, checked in order up to the first that does; none (an
/// empty list) is false.
class DisyuntiveRequirement : public ITriggerRequirement {
public:
    RequirementList requirements;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<DisyuntiveRequirement>& t);
};

/// The slot's count of unlocked endings compared with a number (the count on the left).
class EndingCountRequirement : public ITriggerRequirement {
public:
    int endingsUnlockedCount = 0;
    ComparatorType comparation = ComparatorType::Equals;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<EndingCountRequirement>& t);
};

/// An ending is unlocked in the slot (not, with `reverse`).
class EndingUnlockedRequirement : public ITriggerRequirement {
public:
    EndingTypes endingType = EndingTypes::None;
    bool reverse = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<EndingUnlockedRequirement>& t);
};

/// The hero faces left (its horizontal scale below 0), or right (0 or above) without `left`.
class HeroFacingRequirement : public ITriggerRequirement {
public:
    bool left = false;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<HeroFacingRequirement>& t);
};

/// One language code to match.
struct LexLanguageSelector {
    std::string selected = "es";
    static void Describe(Engine::TypeBuilder<LexLanguageSelector>& t);
};

/// The current language is one of the selected codes (exactly); none is false.
class LexLanguageRequirement : public ITriggerRequirement {
public:
    std::vector<LexLanguageSelector> languages;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<LexLanguageRequirement>& t);
};

/// The current scene is one of the listed ones: then `not reverse`, else `reverse`.
class OnSceneRequirement : public ITriggerRequirement {
public:
    bool reverse = false;
    std::vector<Services::SceneData> scene;
    bool CheckRequirement() override;
    static void Describe(Engine::TypeBuilder<OnSceneRequirement>& t);
};

/// The game runs on one of the platforms (the main list, then the additional one).
class EnginePlatformRequirement : public ITriggerRequirement {
public:
    std::vector<Engine::PlatformId> platforms;
    std::vector<Engine::PlatformId> aditionalPlatforms;
    bool CheckRequirement() override;
    /// Checks and writes the answer to the engine console (a tool for scene authors).
    void Test();
    static void Describe(Engine::TypeBuilder<EnginePlatformRequirement>& t);
};

/// A secondary goal is unlocked in the slot.
class HasOptionalProgressionUnlocked : public ITriggerRequirement {
public:
    std::string id;
    bool CheckRequirement() override;
    /// With `debug`, checks again and writes the answer to the engine console.
    void Log(bool debug) override;
    static void Describe(Engine::TypeBuilder<HasOptionalProgressionUnlocked>& t);
};

/// A list of requirements with its own debug flag, checked in order up to the first failure
/// (empty entries are skipped).
class TriggerRequirementCollection {
public:
    RequirementList requirements;
    bool debug = false;

    TriggerRequirementCollection() = default;
    TriggerRequirementCollection(const RequirementList& list, bool debugFlag) : requirements(list), debug(debugFlag) {}

    bool Check();
    /// With `debug`, writes the result to the engine console; returns it.
    bool DebugResult(bool check) const;
    static void Describe(Engine::TypeBuilder<TriggerRequirementCollection>& t);
};

class TriggerRequirementUtils {
public:
    /// Every requirement holds, checked in order up to the first that does not; an empty list
    /// holds. An empty entry is reported on the console and counts as not holding.
    static bool AllRestrictionsSatisfied(const RequirementList& requirements);
};

/// Registers the requirement kinds with the type registry.
void RegisterTriggerRequirementTypes();

}  // namespace Brem
