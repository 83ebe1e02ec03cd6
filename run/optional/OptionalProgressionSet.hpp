#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/util/SharedTypes.hpp"

namespace Brem {

/// One secondary goal: its id and what it adds to the progress value. Elements are the same goal
/// when their ids are equal.
struct OptionalProgressionDataElement {
    std::string id;
    int value = 0;

    bool operator==(const OptionalProgressionDataElement& other) const { return id == other.id; }

    static void Describe(Engine::TypeBuilder<OptionalProgressionDataElement>& t) {
        t.Field("id", &OptionalProgressionDataElement::id).Field("value", &OptionalProgressionDataElement::value);
    }
};

/// The goals of a set.
struct OptionalProgressionData {
    std::vector<OptionalProgressionDataElement> elements;

    static void Describe(Engine::TypeBuilder<OptionalProgressionData>& t) {
        t.Field("elements", &OptionalProgressionData::elements);
    }
};

/// A set of secondary goals (a data asset). Its kind decides where its unlocked ids are kept;
/// `unlocked` always holds those of the current slot.
///
/// Ids are unique within a set: a repeated id is reported when the set is first initialized
/// and the later element is dropped.
class OptionalProgressionSet : public Engine::DataAsset {
public:
    OptionalProgressionData data;
    /// Id to value, rebuilt from the elements at every initialization.
    std::map<std::string, int> dataDictionary;
    /// The ids of this set unlocked in the current slot.
    std::set<std::string> unlocked;

    /// Calls `callback` with what the set is worth in another slot, from its stored data.
    virtual void ValueFromSlot(int slot, std::function<void(int)> callback) = 0;
    virtual void OnInit() = 0;
    virtual void OnPostInit() = 0;
    /// Keeps an id that was just unlocked where this kind keeps them.
    virtual void OnUnlocked(const std::string& id) = 0;

    /// Reads the current slot's unlocked ids.
    void Init();
    bool IsUnlocked(const std::string& id) const { return unlocked.count(id) != 0; }
    /// False when no element has the id; otherwise unlocks it (keeping it once) and answers true,
    /// also when it was unlocked already.
    bool TryUnlock(const std::string& id);
    void FillDataDictionary();
    /// The values of the unlocked ids (ids without an element add nothing).
    int SumUnlocked() const;
    int TotalUnlocked() const { return SumUnlocked(); }
    bool HasElement(const std::string& id) const;
    /// Drops the elements with this id (a goal that an earlier set already holds).
    void RemoveElement(const std::string& id);

    static void Describe(Engine::TypeBuilder<OptionalProgressionSet>& t) {
        t.Field("data", &OptionalProgressionSet::data);
    }

private:
    void RemoveDuplicateElements();
};

/// Sets whose unlocked ids are kept in the slot's shared list "optionalProgressionUnlocked".
class CommonOptionalProgressionData : public OptionalProgressionSet {
public:
    static constexpr const char* OPTIONAL_PROGRESSION_DATABASE_KEY = "optionalProgressionUnlocked";

    void ValueFromSlot(int slot, std::function<void(int)> callback) override;
    void OnInit() override;
    void OnPostInit() override {}
    void OnUnlocked(const std::string& id) override;
    virtual void InternalOnInit() = 0;
};

/// Goals authored in the asset.
class GenericOptionalProressionData : public CommonOptionalProgressionData {
public:
    void InternalOnInit() override {}
};

/// The goals of the dark tower, authored in the asset.
class DarkTowerOptionalProgressionData : public CommonOptionalProgressionData {
public:
    void InternalOnInit() override {}
};

/// The two goals that older slots kept as milestones: "GotPrototype" and "KillAllCats".
class LegacyOptionalProgressionData : public OptionalProgressionSet {
public:
    LegacyOptionalProgressionData();

    /// Id to milestone.
    std::map<std::string, MilestoneTypes> stringToMilestone;

    void ValueFromSlot(int slot, std::function<void(int)> callback) override;
    void OnInit() override;
    void OnPostInit() override;
    void OnUnlocked(const std::string& id) override;
};

/// One goal per prototype ending but the dragon's, kept as the slot's prototype endings.
class PrototypeEndingsOptionalProgression : public OptionalProgressionSet {
public:
    void ValueFromSlot(int slot, std::function<void(int)> callback) override;
    void OnInit() override;
    void OnPostInit() override {}
    void OnUnlocked(const std::string&) override {}
};

}  // namespace Brem
