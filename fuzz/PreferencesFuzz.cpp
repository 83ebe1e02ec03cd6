// Fuzz target of the preferences reader: any bytes as "prefs.json". The store opens on every
// input (empty when the file is damaged) and its values read and change. (Saving is left out:
// its flush to disk would make a run of millions of inputs last days.)
#include <filesystem>
#include <system_error>

#include "FuzzSupport.hpp"
#include "engine/Application.hpp"
#include "engine/Preferences.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f = Fuzz::Folder() / "prefs";
        std::filesystem::create_directories(f);
        Engine::Application::SetPersistentDataPath(f);
        return f;
    }();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove(entry.path(), ec);
    Fuzz::WriteFile(Engine::Preferences::FilePath(), {data, size});
    Engine::Preferences::Reload();
    (void)Engine::Preferences::GetString("fuzz");
    (void)Engine::Preferences::GetInt("fuzz");
    (void)Engine::Preferences::GetFloat("fuzz");
    (void)Engine::Preferences::HasKey("Volume");
    Engine::Preferences::SetInt("fuzz_written", 7);
    if (Engine::Preferences::GetInt("fuzz_written") != 7) Fuzz::Fail("preferences fuzz", "a value set was lost");
    return 0;
}
