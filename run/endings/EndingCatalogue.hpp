#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "run/endings/EndingData.hpp"

namespace Brem {

/// The ordered list of ending records, loaded from the ending templates of a resource folder.
///
/// Records come in the resources' load order; each is placed before the first record of
/// strictly greater priority, so equal priorities keep their load order. An ending's number is
/// its 1-based place (disabled records count too).
///
/// Content faults are reported on the log service at load, naming the file, and the record is
/// left out: a record whose ending is None or no ending at all, and a second record of an
/// ending already listed (the message names both files). A template without an ending record
/// is reported and ignored.
class EndingCatalogue {
public:
    static constexpr const char* EndingsResourcesPath = "Endings/Prefabs";

    EndingCatalogue() = default;
    /// Loads the templates of `folder`. A folder that cannot be read is reported and gives an
    /// empty catalogue.
    static EndingCatalogue Load(const std::string& folder = EndingsResourcesPath);

    /// Inserts one record in its place; false (nothing added) for a record the catalogue must
    /// not hold (None, an undefined ending, an ending already listed).
    bool Add(std::shared_ptr<EndingData> record, std::string& problem);

    const std::vector<std::shared_ptr<EndingData>>& All() const { return records_; }
    int Size() const { return static_cast<int>(records_.size()); }
    /// The record of the ending, or nullptr.
    std::shared_ptr<EndingData> Find(EndingTypes ending) const;
    /// The 1-based place of the ending; 0 when it has no record. None is not asked here.
    int Number(EndingTypes ending) const;
    /// The ending at a 1-based place (None outside the catalogue).
    EndingTypes At(int number) const;
    /// How many records are enabled.
    int EnabledCount() const;

private:
    void Reindex();

    std::vector<std::shared_ptr<EndingData>> records_;
    std::unordered_map<int, int> numbers_;  // ending value -> 1-based place
};

}  // namespace Brem
