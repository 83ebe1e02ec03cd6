/*
 * Finds, reads and caches resources by their path under the content folder. LoadResource turns a
 * path into a file and a cache key and tries the cache first; then ReadResource handles a JSON
 * file, and LoadText and LoadOtherKind look for other extensions. JSON resources are cached before
 * they are complete so that references can find them, and when the outermost load fails the ones
 * added during it are taken out again. The cache is shared by the whole process and used without
 * locking, so loads must not run in parallel.
 */
#include "engine/serialization/Resources.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/Application.hpp"
#include "engine/FileSystem.hpp"
#include "engine/serialization/SceneFormat.hpp"
#include "engine/serialization/SpriteReference.hpp"

namespace Engine {

using namespace SerializationDetail;

namespace {

struct Cache {
    // Keyed by CacheKey, extension included. A null entry marks a JSON file already read and found
    // not to be a resource, so it is not parsed again.
    std::map<std::string, std::shared_ptr<Resource>> byFile;
    // Resources read during the outermost load still running; dropped together when it fails, so
    // that nothing cached keeps a reference to a resource that did not load.
    int depth = 0;
    // Keys of assets and templates only. Those of nested loads that succeeded stay listed until
    // depth is back at 0, since the load around them may still fail.
    std::vector<std::string> loading;
    // Resources whose files are being read right now.
    std::set<std::string> reading;
};

Cache& TheCache() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialized.
    static Cache cache;
    return cache;
}

/// Data assets live outside any scene, so they cannot name scene objects.
class AssetReferences : public ReferenceReader {
public:
    // An explicit null is still accepted and leaves the field untouched.
    void Read(const ValueType&, void*, const JsonValue& value, const Where& where) override {
        if (!value.IsNull()) Fail(where.Text(), "a data asset cannot reference scene objects");
    }
};

// One of these members is enough. A scene file {"objects": [...]} and the build list {"scenes":
// [...]} have none of them, so they are not taken for templates.
bool LooksLikeTemplate(const JsonValue& j) {
    return j.Find("components") || j.Find("children") || j.Find("template") || j.Find("name");
}

// Gives one key to different spellings of a file: "Data/./Key" and "Data/Key" share an entry. The
// work is done on the text alone, so symbolic links are not resolved and two links to one file get
// two entries.
std::string CacheKey(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(file, ec);
    return (ec ? file : abs).lexically_normal().string();
}

// Expects LoadResource to have raised depth and marked the key as being read. A "type" member
// makes the file a data asset, otherwise its members decide whether it is a template. On an error
// it just throws and leaves the cleanup of the cache to LoadResource.
std::shared_ptr<Resource> ReadResource(const std::string& path, const std::filesystem::path& file,
                                       const std::string& key) {
    Cache& cache = TheCache();
    const std::string display = Resources::DisplayName(file);
    JsonValue j = ReadJsonFile(file, display);
    // Other JSON files (scenes, the build list) are remembered as not being resources.
    if (!j.IsObject()) return cache.byFile[key] = nullptr;
    if (const JsonValue* t = j.Find("type")) {
        if (!t->IsString()) Fail(display, "\"type\" must name a data-asset type");
        const std::string& typeName = t->GetString();
        const TypeInfo* info = TypeRegistry::Find(typeName);
        if (!info) Fail(display, "unknown data-asset type '" + typeName + "'");
        if (info->Category() != TypeCategory::Asset) Fail(display, "'" + typeName + "' is not a data-asset type");
        if (!info->CanCreate()) Fail(display, "data-asset type '" + typeName + "' cannot be created (abstract)");
        std::shared_ptr<DataAsset> asset = info->CreateAsset();
        ResourceAccess::SetPath(*asset, path);
        ResourceAccess::SetAssetType(*asset, typeName);
        // Cached before its fields are read, so that assets may refer to each other.
        cache.byFile[key] = asset;
        cache.loading.push_back(key);
        AssetReferences refs;
        // "type" is reserved because ReadFields would otherwise report it as an unknown member.
        ReadFields(*info, FieldAccess::MostDerived(*asset), j, refs, Where{display + ": asset '" + typeName + "'", ""},
                   {"type"});
        return asset;
    }
    if (!LooksLikeTemplate(j)) return cache.byFile[key] = nullptr;
    auto tpl = std::make_shared<ObjectTemplate>();
    ResourceAccess::SetPath(*tpl, path);
    // Cached before parsing, so a template that leads back to itself gets this same object. Its
    // Nodes() stays null until SetNodes below.
    cache.byFile[key] = tpl;
    cache.loading.push_back(key);
    ResourceAccess::SetNodes(*tpl, ParseTemplate(j, display));
    return tpl;
}

/// The text of a resource path is checked when it is made a file; a symbolic link on the way
/// may still lead out of the content folder, and is followed before the file is read.
void RequireInside(const std::filesystem::path& file, const std::string& path) {
    if (!FileSystem::IsInside(file, Resources::ContentRoot()))
        throw std::invalid_argument("resource path '" + path + "' leaves the content folder");
}

// The order of registration is the order in which LoadOtherKind tries the extensions.
std::vector<std::pair<std::string, Resources::FileLoader>>& FileKinds() {
    static std::vector<std::pair<std::string, Resources::FileLoader>> kinds;
    return kinds;
}

/// The resource of a path that has no JSON file from a file of a registered kind.
std::shared_ptr<Resource> LoadOtherKind(const std::string& path) {
    const std::filesystem::path base = Resources::FileOf(path);
    for (const auto& [extension, loader] : FileKinds()) {
        std::filesystem::path file = base;
        file.replace_extension(extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        const std::string key = CacheKey(file);
        Cache& cache = TheCache();
        if (auto it = cache.byFile.find(key); it != cache.byFile.end()) return it->second;
        // FileOf checked only the .json name; the file with this extension may be a link of its
        // own.
        RequireInside(file, path);
        std::shared_ptr<Resource> resource;
        try {
            resource = loader(file);
        } catch (const std::exception& e) {
            throw SerializationError(Resources::DisplayName(file) + ": cannot be read: " + e.what());
        }
        // The first kind with an existing file decides, and later kinds are not tried. A null
        // result is not cached, so the loader is asked again next time.
        if (!resource) return nullptr;
        ResourceAccess::SetPath(*resource, path);
        cache.byFile[key] = resource;
        return resource;
    }
    return nullptr;
}

/// The text resource of a path that has no JSON file: path + ".txt", else path + ".xml"; else
/// a file of a registered kind.
std::shared_ptr<Resource> LoadText(const std::string& path) {
    const std::filesystem::path base = Resources::FileOf(path);
    // When both files exist, .txt wins.
    for (const char* extension : {".txt", ".xml"}) {
        std::filesystem::path file = base;
        // Swaps only the last extension: "Ui/Help.en" has the base Help.en.json, which becomes
        // Help.en.txt and keeps its ".en".
        file.replace_extension(extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        const std::string key = CacheKey(file);
        Cache& cache = TheCache();
        if (auto it = cache.byFile.find(key); it != cache.byFile.end()) return it->second;
        RequireInside(file, path);
        std::string text;
        try {
            text = FileSystem::ReadAllText(file);
        } catch (const std::exception& e) {
            throw SerializationError(Resources::DisplayName(file) + ": cannot be read: " + e.what());
        }
        auto asset = std::make_shared<TextAsset>(std::move(text));
        ResourceAccess::SetPath(*asset, path);
        // Not added to `loading`: a text refers to no other resource, so it can stay cached when a
        // load around it fails.
        cache.byFile[key] = asset;
        return asset;
    }
    return LoadOtherKind(path);
}

}  // namespace

// Registering an extension again replaces its loader and keeps its place in the order. Extensions
// are compared as text, so "abc" and ".abc" count as two.
void Resources::RegisterFileKind(const std::string& extension, FileLoader loader) {
    for (auto& [known, existing] : FileKinds())
        if (known == extension) {
            existing = std::move(loader);
            return;
        }
    FileKinds().emplace_back(extension, std::move(loader));
}

std::filesystem::path Resources::ContentRoot() { return Application::ContentPath(); }

std::filesystem::path Resources::FileOf(const std::string& path) {
    std::filesystem::path rel(path);
    // On Windows "C:x" and "/x" are not absolute, yet joining either to the content root would
    // discard part or all of it, hence the separate tests.
    if (path.empty() || rel.is_absolute() || rel.has_root_name() || rel.has_root_directory())
        throw std::invalid_argument("resource path '" + path + "' must be relative to the content folder");
    // Refuses ".." anywhere, even in "A/../B", which would stay inside the folder.
    for (const auto& part : rel)
        if (part == "..") throw std::invalid_argument("resource path '" + path + "' leaves the content folder");
    const std::filesystem::path file = ContentRoot() / (path + ".json");
    RequireInside(file, path);
    return file;
}

std::string Resources::DisplayName(const std::filesystem::path& file) {
    std::filesystem::path root = ContentRoot().lexically_normal();
    // A root written with a trailing slash has an empty last part; dropping it makes "data/" show
    // as "data" in messages.
    if (!root.has_filename()) root = root.parent_path();
    std::filesystem::path rel = file.lexically_normal().lexically_relative(root);
    // An empty result means the two paths cannot be related, such as one absolute and one
    // relative. Those files, and files outside the root, are shown by bare name.
    if (rel.empty() || *rel.begin() == "..") return file.filename().generic_string();
    return (root.filename() / rel).generic_string();
}

std::shared_ptr<Resource> Resources::LoadResource(const std::string& path) {
    const std::filesystem::path file = FileOf(path);
    const std::string key = CacheKey(file);
    Cache& cache = TheCache();
    if (auto it = cache.byFile.find(key); it != cache.byFile.end()) {
        // Data assets hold each other strongly: a cycle could never be freed.
        if (cache.reading.count(key) && dynamic_cast<DataAsset*>(it->second.get()))
            throw SerializationError(DisplayName(file) + ": data assets refer to each other in a cycle");
        // Can be null, for a JSON file that is no resource, or a template that is still being read
        // and has no nodes yet.
        return it->second;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return LoadText(path);
    ++cache.depth;
    cache.reading.insert(key);
    try {
        std::shared_ptr<Resource> r = ReadResource(path, file, key);
        cache.reading.erase(key);
        if (--cache.depth == 0) cache.loading.clear();
        return r;
    } catch (...) {
        cache.reading.erase(key);
        // Only the outermost load cleans up. If A (depth 1) loads B (depth 2) and B fails, depth
        // falls to 1 and nothing is dropped; the exception then reaches A's call, depth falls to
        // 0, and both entries go.
        if (--cache.depth == 0) {
            for (const std::string& k : cache.loading) cache.byFile.erase(k);
            cache.loading.clear();
        }
        throw;
    }
}

// Lists JSON files of every sort, scenes included, so a path returned here need not be a resource.
// For "Data/Keys" the file Data/Keys.json counts as well as the folder's contents. Both "" and "/"
// mean the whole content folder.
std::vector<std::string> Resources::ResourcePaths(const std::string& folder) {
    std::string base = folder;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::vector<std::string> paths;
    const std::filesystem::path root = ContentRoot();
    std::filesystem::path dir = root;
    std::error_code ec;
    if (!base.empty()) {
        // Also validates the folder: FileOf throws for a path that leaves the content folder
        // before it is joined to the root below.
        std::filesystem::path file = FileOf(base);
        if (std::filesystem::is_regular_file(file, ec)) paths.push_back(base);
        dir = root / base;
    }
    if (std::filesystem::is_directory(dir, ec)) {
        auto options = std::filesystem::directory_options::skip_permission_denied;
        // With an error_code a failure ends the walk instead of throwing, and the paths found so
        // far are kept.
        for (auto it = std::filesystem::recursive_directory_iterator(dir, options, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            std::string rel = it->path().lexically_relative(root).generic_string();
            // Cuts the 5 characters of ".json": "Items/Key.json" gives "Items/Key".
            paths.push_back(rel.substr(0, rel.size() - 5));
        }
    }
    // Directory order is unspecified, so sorting makes the result repeatable; unique also needs
    // equal paths side by side.
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

// JSON files that are not resources load as null and are left out, but a malformed file throws and
// ends the whole call.
std::vector<std::shared_ptr<Resource>> Resources::LoadAllResources(const std::string& folder) {
    std::vector<std::shared_ptr<Resource>> out;
    for (const std::string& p : ResourcePaths(folder))
        if (auto r = LoadResource(p)) out.push_back(std::move(r));
    return out;
}

std::vector<std::shared_ptr<Resource>> Resources::LoadAllAssets(const std::string& folder, std::type_index assetType) {
    std::vector<std::shared_ptr<Resource>> out;
    Cache& cache = TheCache();
    for (const std::string& p : ResourcePaths(folder)) {
        const std::filesystem::path file = FileOf(p);
        if (auto it = cache.byFile.find(CacheKey(file)); it != cache.byFile.end()) {
            if (it->second) out.push_back(it->second);
            continue;
        }
        // Only the file's "type" is looked at before deciding to build it.
        JsonValue j = ReadJsonFile(file, DisplayName(file));
        // Files passed over here are not remembered in the cache, so the next call parses them
        // again.
        if (!j.IsObject()) continue;
        const JsonValue* t = j.Find("type");
        if (!t || !t->IsString()) continue;
        const TypeInfo* info = TypeRegistry::Find(t->GetString());
        // An unknown type name is skipped, while loading the same file by its path is an error.
        if (!info || info->Category() != TypeCategory::Asset || !info->IsA(assetType)) continue;
        if (auto r = LoadResource(p)) out.push_back(std::move(r));
    }
    return out;
}

// Releases only the cache's own hold. A resource still held elsewhere lives on, and loading its
// path again makes a second object. Meant for use between loads, as depth, `loading` and `reading`
// are not reset.
void Resources::ClearCache() {
    Cache& cache = TheCache();
    cache.byFile.clear();
    ClearSpriteCache();
}

}  // namespace Engine
