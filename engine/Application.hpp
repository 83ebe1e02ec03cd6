#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Facts about the running application and the folders it works in. Main thread only.
class Application {
public:
    /// The folder where the game keeps its saves, preferences and logs: $XDG_DATA_HOME/pixelrun,
    /// else $HOME/.local/share/pixelrun. Created on first use (FileError when it cannot be).
    static std::filesystem::path PersistentDataPath();
    /// Overrides the data folder (the executable's --data-dir, tests). An empty path returns to
    /// the default. The preferences store is dropped so that it is read again from the new folder.
    static void SetPersistentDataPath(const std::filesystem::path& path);

    /// The folder of the game's content (scenes, templates, data assets). In order of precedence:
    /// SetContentPath, the environment variable PIXELRUN_CONTENT_DIR, then what FindContent finds
    /// for the running executable (looked up once).
    static std::filesystem::path ContentPath();
    /// The content folder of a game whose executable is at the given path: the installed layout
    /// beside it (bin/../share/pixelrun), else pixelrun/ in one of the data directories
    /// ($XDG_DATA_DIRS, by default /usr/local/share and /usr/share), else, for an executable inside
    /// the build folder, the source tree's data/. A folder counts when it holds BuildList.json.
    /// When none does, the installed layout's folder, so that the error names where it belongs.
    static std::filesystem::path FindContent(const std::filesystem::path& executable);
    /// Overrides the content folder; an empty path removes the override.
    static void SetContentPath(const std::filesystem::path& path);
    /// ContentPath() / "StreamingAssets".
    static std::filesystem::path StreamingAssetsPath();

    /// The application's version, e.g. "0.1.0".
    static std::string Version();
    static std::string PlatformName();
    static bool IsTelevisionDevice();

    /// Opens an http or https URL in the desktop's browser (xdg-open, started without a shell).
    /// Any other scheme is refused with a console warning. Returns whether the opener was started.
    static bool OpenURL(std::string_view url);
    /// Whether OpenURL would open the URL: an http or https address without control characters.
    static bool IsWebURL(std::string_view url);
};

}  // namespace Engine
