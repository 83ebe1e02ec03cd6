/*
 * Keeps skin records in a vector searched from the front, which preserves the order of adding, and
 * turns stored records into identities tagged with their collection's source.
 */
#include "skins/skins/SkinCollection.hpp"

#include <algorithm>

namespace Brem {

std::shared_ptr<Services::SkinData> SkinDictionary::Find(std::uint64_t id) const {
    for (const auto& [key, data] : entries_)
        if (key == id) return data;
    return nullptr;
}

void SkinDictionary::Set(std::uint64_t id, std::shared_ptr<Services::SkinData> data) {
    for (auto& [key, stored] : entries_) {
        if (key != id) continue;
        stored = std::move(data);
        return;
    }
    entries_.emplace_back(id, std::move(data));
}

bool SkinDictionary::Remove(std::uint64_t id) {
    return std::erase_if(entries_, [id](const auto& entry) { return entry.first == id; }) > 0;
}

Services::SkinDataInfo SkinCollection::Wrap(std::uint64_t ID) const {
    std::shared_ptr<Services::SkinData> data = dictionary.Find(ID);
    // An unknown id still yields an identity, with source and id but no record; callers needing a
    // record must check.
    if (!data) return Services::SkinDataInfo(SourceType(), ID);
    return Wrap(std::move(data));
}

}  // namespace Brem
