// Fuzz target of the save-file reader: any bytes as "data.sav" beside a good backup. No input may
// crash, hang or read out of bounds, and every input either reads as a save file or ends in the
// fall-back to the backup.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Base64.hpp"
#include "engine/Console.hpp"
#include "engine/Json.hpp"
#include "services/database/BinaryFileDatabase.hpp"
#include "services/database/SaveFileFormat.hpp"

using namespace Brem::Services;
namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "save file fuzz: %s\n", what);
    std::abort();
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("pixelrun-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(f / "Backup");
        Engine::Console::SetEcho(false);
        return f;
    }();
    return folder;
}

void Write(const fs::path& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

const std::vector<uint8_t>& GoodBackup() {
    static const std::vector<uint8_t> bytes = SaveFileFormat::Encode(R"({"db_fuzzBackup":"\"kept\""})");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t inputSize) {
    // The first byte chooses what the rest is (its lowest bit): the file's bytes as they are,
    // or a body that is made into a well-formed file, so that the JSON and text layers are
    // reached as often as the prefix and Base64 layers.
    if (inputSize == 0) return 0;
    std::vector<uint8_t> file;
    if (input[0] & 1) {
        file.assign(input + 1, input + inputSize);
    } else {
        file = SaveFileFormat::Encode(std::string_view(reinterpret_cast<const char*>(input + 1), inputSize - 1));
    }
    const uint8_t* data = file.data();
    const size_t size = file.size();

    // The reader alone: entries, or one of the errors of a file that is not a save file.
    std::optional<DatabaseCache::Map> decoded;
    try {
        decoded = SaveFileFormat::Decode({data, size});
    } catch (const SaveFileError&) {
    } catch (const Engine::Base64Error&) {
    } catch (const Engine::JsonError&) {}

    // The same bytes through the database's read path, in a folder holding only them and the
    // backup (what the last input set aside is removed, or the numbered names would pile up).
    // The files cost a millisecond an input, so the mode byte sends one input in eight there.
    if ((input[0] & 0x0e) != 0) return 0;
    std::error_code ec;
    for (const fs::path& dir : {Folder(), Folder() / "Backup"})
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    const fs::path path = Folder() / "data.sav";
    Write(path, data, size);
    Write(Folder() / "Backup" / "old_data.sav", GoodBackup().data(), GoodBackup().size());
    BinaryFileDatabase db(path.string(), false);
    const auto& entries = db.Cache().Data();
    const bool fellBack = entries.count("db_fuzzBackup") != 0;
    if (size == 0 || !decoded) {
        if (!fellBack) Fail("an unreadable file did not fall back to the backup");
    } else {
        for (const auto& [key, value] : *decoded) {
            if (key == "db_gameversion") continue;
            auto it = entries.find(key);
            if (it == entries.end() || it->second != value) Fail("a readable file was not read as it is");
        }
        if (fellBack && !decoded->count("db_fuzzBackup")) Fail("a readable file fell back to the backup");
    }
    return 0;
}
