/*
 * Gives the fuzz targets a way to abort with a message, a temporary folder and a file writer.
 */
#include "FuzzSupport.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Console.hpp"

namespace Fuzz {

void Fail(const char* target, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", target, what.c_str());
    std::abort();
}

const std::filesystem::path& Folder() {
    // The process id in the name keeps fuzzers running side by side out of each other's files.
    static const std::filesystem::path folder = [] {
        std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("pixelrun-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        Engine::Console::SetEcho(false);
        return f;
    }();
    return folder;
}

void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // Truncating keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Fuzz
