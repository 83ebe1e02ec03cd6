#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The engine's preferences store: strings, ints and floats by key, kept in "prefs.json" in the
/// persistent data folder. Read lazily on first use; written only by Save(). A value read with
/// another type than it was set with reads as the default. Main thread only.
class Preferences {
public:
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
