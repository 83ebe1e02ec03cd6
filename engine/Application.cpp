#include "engine/Application.hpp"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Preferences.hpp"

extern char** environ;

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The content of the build tree, for executables that are still in the build folder; an installed
// or moved game never reads the source tree.
#ifndef PIXELRUN_CONTENT_DIR
#define PIXELRUN_CONTENT_DIR ""
#endif
#ifndef PIXELRUN_BUILD_DIR
#define PIXELRUN_BUILD_DIR ""
#endif
// Where the content is installed, relative to the installed executable's folder.
#ifndef PIXELRUN_CONTENT_FROM_BINARY
#define PIXELRUN_CONTENT_FROM_BINARY "../share/pixelrun"
#endif

constexpr const char* kFolderName = "pixelrun";

fs::path& DataOverride() {
    static fs::path path;
    return path;
}

fs::path& ContentOverride() {
    static fs::path path;
    return path;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

fs::path DefaultDataPath() {
    // Relative values of XDG_DATA_HOME are to be ignored (they would depend on the working folder).
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / kFolderName;
    if (const char* home = NonEmptyEnv("HOME")) return fs::path(home) / ".local" / "share" / kFolderName;
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir)
        return fs::path(user->pw_dir) / ".local" / "share" / kFolderName;
    throw FileError("Cannot choose the data folder", fs::path{}, "neither XDG_DATA_HOME nor HOME is set");
}

bool HoldsContent(const fs::path& folder) {
    std::error_code ec;
    return fs::is_regular_file(folder / "BuildList.json", ec);
}

// Whether the path lies inside the folder (both made absolute and normal, compared by parts).
bool IsInside(const fs::path& path, const fs::path& folder) {
    const fs::path p = fs::absolute(path).lexically_normal();
    const fs::path f = fs::absolute(folder).lexically_normal();
    auto [end, _] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    return end == f.end() || (std::next(end) == f.end() && end->empty());
}

fs::path RunningExecutable() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path{} : exe;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

fs::path Application::PersistentDataPath() {
    fs::path path = DataOverride().empty() ? DefaultDataPath() : DataOverride();
    FileSystem::CreateDirectory(path);
    return path;
}

void Application::SetPersistentDataPath(const fs::path& path) {
    DataOverride() = path.empty() ? fs::path{} : fs::absolute(path);
    // The store belongs to the folder it was read from.
    Preferences::Reload();
}

fs::path Application::ContentPath() {
    if (!ContentOverride().empty()) return ContentOverride();
    if (const char* env = NonEmptyEnv("PIXELRUN_CONTENT_DIR")) return fs::path(env);
    static const fs::path found = FindContent(RunningExecutable());
    return found;
}

fs::path Application::FindContent(const fs::path& executable) {
    const fs::path installed =
        executable.empty() ? fs::path{} : (executable.parent_path() / PIXELRUN_CONTENT_FROM_BINARY).lexically_normal();
    if (!installed.empty() && HoldsContent(installed)) return installed;
    // Relative entries are ignored, as for XDG_DATA_HOME.
    const char* dirs = NonEmptyEnv("XDG_DATA_DIRS");
    std::string_view list = dirs ? dirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        const size_t colon = list.find(':');
        const fs::path dir(std::string(list.substr(0, colon)));
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        if (dir.is_absolute() && HoldsContent(dir / kFolderName)) return dir / kFolderName;
    }
    const fs::path buildTree(PIXELRUN_CONTENT_DIR);
    const fs::path buildDir(PIXELRUN_BUILD_DIR);
    if (!buildTree.empty() && !buildDir.empty() && !executable.empty() && IsInside(executable, buildDir))
        return buildTree;
    return installed.empty() ? fs::path("data") : installed;
}

void Application::SetContentPath(const fs::path& path) { ContentOverride() = path; }

fs::path Application::StreamingAssetsPath() { return ContentPath() / "StreamingAssets"; }

std::string Application::Version() { return "0.1.0"; }

std::string Application::PlatformName() { return "Linux"; }

bool Application::IsTelevisionDevice() { return false; }

bool Application::IsWebURL(std::string_view url) {
    // Only web pages: a file: or custom scheme handed to the desktop opener could run or open
    // anything on the machine.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return true;
}

bool Application::OpenURL(std::string_view url) {
    if (!IsWebURL(url)) {
        Console::Warning("OpenURL refused a URL that is not an http or https address: " + std::string(url));
        return false;
    }

    std::string argument(url);
    char program[] = "xdg-open";
    std::vector<char*> argv{program, argument.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program, nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        Console::Warning("OpenURL could not start xdg-open for " + argument);
        return false;
    }
    // Reap the opener when it ends so that it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

}  // namespace Engine
