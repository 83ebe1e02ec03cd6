#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The engine's preferences store: strings, ints and floats by key, kept in "prefs.json" in the
/// persistent data folder. Read lazily on first use; written only by Save(). A value read with
/// another type than it was set with reads as the default. Main thread only.
///
/// A damaged file is moved aside ("prefs.json_corrupted", then "prefs.json_corrupted_1", ...) and
/// the store starts empty. A file that cannot be read now (permissions, no descriptors left, a
/// folder in its place) or that is larger than MaxFileBytes is not damaged: it is left as it is,
/// the store starts empty and Save() refuses to write over it. Opening the store removes the
/// temporary files that interrupted saves left behind.
class Preferences {
public:
    /// The largest preferences file that is read (a real one holds a few kilobytes).
    static constexpr std::uint64_t MaxFileBytes = std::uint64_t{16} << 20;

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);

    /// Keys and string values must be valid UTF-8 (std::invalid_argument otherwise).
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the store durably to its file. A failure is reported on the console and returns
    /// false; the values stay in memory.
    static bool Save();
    /// Drops what is in memory (saved or not); the next use reads the file again.
    static void Reload();

    /// The file of the store in the current data folder.
    static std::filesystem::path FilePath();
};

}  // namespace Engine
