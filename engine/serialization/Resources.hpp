#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/serialization/ObjectTemplate.hpp"
#include "engine/serialization/Resource.hpp"
#include "engine/serialization/TextAsset.hpp"

namespace Engine {

/// Loads data assets and object templates by resource path. The file of a resource is the
/// content folder (Application::ContentPath()) / (path + ".json"): "Data/Bootstrapper/Platforms/Vanilla"
/// reads data/Data/Bootstrapper/Platforms/Vanilla.json. A data-asset file is {"type": "T", fields};
/// an object-template file is one root object in the scene-file form. Other JSON files (scenes,
/// the build list) are not resources.
///
/// Text resources (TextAsset): when there is no path + ".json", the path names the text file
/// path + ".txt", or else path + ".xml" ("Input/Player1" reads data/Input/Player1.txt or
/// data/Input/Player1.xml); a JSON file of the same path hides them. LoadAll does not list text
/// resources.
///
/// Other kinds of files (sounds) join the same way: a kind registered with RegisterFileKind is
/// read from path + its extension when there is no JSON or text file of the path ("Audio/Theme"
/// reads data/Audio/Theme.wav once the audio module has registered ".wav").
///
/// Loaded resources are cached by file, so a path loads once and every caller shares the result.
/// A missing resource (or one of another type than asked for) gives nullptr, a malformed one
/// throws SerializationError, and a path that would leave the content folder throws
/// std::invalid_argument. Main thread only.
class Resources {
public:
    /// T is a data-asset type (or DataAsset, or Resource), ObjectTemplate or TextAsset.
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadResource(path));
    }
    /// Every resource of type T at the path: the file at the path itself and every file in the
    /// folder at the path and its sub-folders, ordered by resource path. "" is the content root.
    /// For a data-asset type, only the files whose "type" names a registered asset type derived
    /// from T are built: other files (templates, scenes, assets of other types) are not read
    /// as resources, so a template elsewhere in the folder never stops the search.
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        std::vector<std::shared_ptr<Resource>> found;
        if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_same_v<T, DataAsset>)
            found = LoadAllAssets(folder, typeid(T));
        else found = LoadAllResources(folder);
        for (auto& r : found)
            if (auto t = std::dynamic_pointer_cast<T>(r)) out.push_back(std::move(t));
        return out;
    }

    static std::shared_ptr<Resource> LoadResource(const std::string& path);
    static std::vector<std::shared_ptr<Resource>> LoadAllResources(const std::string& folder);
    /// The data assets at the path whose registered type is `assetType` or derives from it.
    static std::vector<std::shared_ptr<Resource>> LoadAllAssets(const std::string& folder, std::type_index assetType);
    /// The resource paths that LoadAll visits for the path, ordered, without loading them; for
    /// callers that load each one and carry on past a faulty file.
    static std::vector<std::string> ResourcePaths(const std::string& folder);
    /// Drops every cached resource and the sprites read from files (the next load reads the
    /// files again).
    static void ClearCache();

    /// Reads the resource of a file of this kind; it throws when the file cannot be read.
    using FileLoader = std::function<std::shared_ptr<Resource>(const std::filesystem::path& file)>;
    /// Makes files with `extension` (".wav") resources, tried in the order registered after the
    /// text files. Registering an extension again replaces its loader.
    static void RegisterFileKind(const std::string& extension, FileLoader loader);

    static std::filesystem::path ContentRoot();
    /// The file of a resource path (throws std::invalid_argument for an absolute path or one
    /// with ".." parts).
    static std::filesystem::path FileOf(const std::string& path);
    /// How errors name a content file: the content folder's own name and the relative path,
    /// e.g. "data/Scenes/Test.json".
    static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace Engine
