/*
 * Bulk removal, key search and serialising for the map of stored keys to JSON text, plus the error
 * messages that Get rejects with.
 */
#include "services/database/DatabaseCache.hpp"

namespace Brem::Services {

void DatabaseCache::Remove(const std::vector<std::string>& keys) {
    // Keys are matched as stored, "db_" included; an absent or repeated key is simply skipped.
    for (const auto& key : keys) data_.erase(key);
}

std::vector<std::string> DatabaseCache::FindEntriesWith(const std::string& occurrence) const {
    std::vector<std::string> keys;
    // Matches anywhere in the stored key, so "b_l" finds "db_level"; results come in key order.
    for (const auto& [key, value] : data_)
        if (key.find(occurrence) != std::string::npos) keys.push_back(key);
    return keys;
}

std::string DatabaseCache::Bytes() const {
    Engine::JsonValue::ObjectType members;
    members.reserve(data_.size());
    // The value is already JSON text and is wrapped again as a string: the number 5 is written as
    // "5".
    for (const auto& [key, value] : data_) members.emplace_back(key, Engine::JsonValue::String(value));
    return Engine::JsonValue::Object(std::move(members)).Dump();
}

std::string DatabaseCache::NotATypeMessage(const std::string& key, const std::string& typeName) {
    return "Entry with id '" + key + "' is not a " + typeName + " value";
}

std::string DatabaseCache::NotFoundMessage(const std::string& key) {
    return "Entry with id '" + key + "' not found in database.";
}

}  // namespace Brem::Services
