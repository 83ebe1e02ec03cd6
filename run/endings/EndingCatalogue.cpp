/*
 * Builds the sorted list of endings from the templates of a folder and answers lookups by ending
 * or by number. Load reads each template, and Add checks the record, puts it in its place and
 * rebuilds the index. The list and the index describe the same order, so Find, Number and At agree
 * only as long as each change of the list is followed by Reindex.
 */
#include "run/endings/EndingCatalogue.hpp"

#include <exception>
#include <string>
#include <unordered_map>

#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resources.hpp"
#include "run/endings/EndingBehaviour.hpp"
#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

namespace {

// The number stands beside the name so that the value can be read in the log as well, for instance
// " (3)" after the name of ending 3.
std::string EndingName(EndingTypes ending) {
    return EnumUtils<EndingTypes>::ToString(ending) + " (" + std::to_string(static_cast<int>(ending)) + ")";
}

}  // namespace

// A failure costs only the file it happens in: the loop goes on with the next path. Only an
// unreadable folder ends the load early.
EndingCatalogue EndingCatalogue::Load(const std::string& folder) {
    EndingCatalogue catalogue;
    auto log = Core::Log();
    std::vector<std::string> paths;
    try {
        paths = Engine::Resources::ResourcePaths(folder);
    } catch (const std::exception& e) {
        log->Error("Ending catalogue: the folder '{0}' cannot be read: {1}", folder, e.what());
        return catalogue;
    }
    // Filled only after Add has accepted a record, so a refused file is never named as the first
    // holder of an ending.
    std::unordered_map<int, std::string> fileOf;  // ending value -> the file of its record
    for (const std::string& path : paths) {
        std::shared_ptr<Engine::ObjectTemplate> endingTemplate;
        try {
            endingTemplate = Engine::Resources::Load<Engine::ObjectTemplate>(path);
        } catch (const std::exception& e) {
            log->Error("Ending catalogue: {0}; the file is left out", e.what());
            continue;
        }
        // The component lives only for this pass of the loop, which is why the catalogue receives
        // its own copy of the record below.
        std::unique_ptr<EndingBehaviour> behaviour =
            endingTemplate ? endingTemplate->ReadRootComponent<EndingBehaviour>() : nullptr;
        if (!behaviour) {
            log->Warning("Ending catalogue: '{0}' holds no ending; left out", path);
            continue;
        }
        // A second record of an ending names both files: either may be the one edited by
        // mistake, and the one read first is the one kept.
        const EndingTypes ending = behaviour->endingData.endingType;
        // Add would refuse the duplicate too, but it knows no file names, so the check is made
        // here first.
        if (auto first = fileOf.find(static_cast<int>(ending)); first != fileOf.end()) {
            log->Error("Ending catalogue: '{0}' and '{1}' both hold a record of the ending {2}; the one in '{1}' is "
                       "left out",
                       first->second, path, EndingName(ending));
            continue;
        }
        std::string problem;
        if (!catalogue.Add(std::make_shared<EndingData>(behaviour->endingData), problem))
            log->Error("Ending catalogue: '{0}': {1}; left out", path, problem);
        else fileOf.emplace(static_cast<int>(ending), path);
    }
    return catalogue;
}

// Every check comes before the first change, so a refused record leaves the catalogue as it was.
// `problem` is written only when the answer is false, and `record` must not be null.
bool EndingCatalogue::Add(std::shared_ptr<EndingData> record, std::string& problem) {
    const EndingTypes ending = record->endingType;
    if (ending == EndingTypes::None) {
        problem = "its ending is None";
        return false;
    }
    if (!EnumUtils<EndingTypes>::IsDefined(ending)) {
        problem = "its ending " + std::to_string(static_cast<int>(ending)) + " is not an ending";
        return false;
    }
    if (numbers_.count(static_cast<int>(ending))) {
        problem = "a second record of the ending " + EndingName(ending);
        return false;
    }
    // Walks past equal priorities too. With 10, 20, 20 in the list, a new 20 becomes the fourth
    // record and a new 15 the second.
    auto at = records_.begin();
    while (at != records_.end() && (*at)->priority <= record->priority) ++at;
    records_.insert(at, std::move(record));
    // An insertion in the middle moves each later record up by one, so the whole index is rebuilt.
    Reindex();
    return true;
}

void EndingCatalogue::Reindex() {
    numbers_.clear();
    for (size_t i = 0; i < records_.size(); ++i)
        numbers_[static_cast<int>(records_[i]->endingType)] = static_cast<int>(i) + 1;
}

// Places are 1-based and the vector is 0-based: place 1 is records_[0].
std::shared_ptr<EndingData> EndingCatalogue::Find(EndingTypes ending) const {
    auto it = numbers_.find(static_cast<int>(ending));
    return it == numbers_.end() ? nullptr : records_[static_cast<size_t>(it->second - 1)];
}

int EndingCatalogue::Number(EndingTypes ending) const {
    auto it = numbers_.find(static_cast<int>(ending));
    return it == numbers_.end() ? 0 : it->second;
}

// The reverse of Number. The range check also covers the 0 that Number gives for an ending without
// a record.
EndingTypes EndingCatalogue::At(int number) const {
    if (number < 1 || number > Size()) return EndingTypes::None;
    return records_[static_cast<size_t>(number - 1)]->endingType;
}

int EndingCatalogue::EnabledCount() const {
    int count = 0;
    for (const auto& r : records_)
        if (r->enabled) ++count;
    return count;
}

}  // namespace Brem
