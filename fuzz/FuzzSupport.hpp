#pragma once
// What the fuzz targets share: a quiet console, a private temporary folder and a way to stop
// with a message when a reader breaks its own contract.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Fuzz {

/// Prints "<target>: <what>" and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* target, const std::string& what);

/// A folder of this process under the temporary folder, made on first use; the console's echo
/// is turned off at the same time (the readers' warnings would drown the fuzzer's output).
const std::filesystem::path& Folder();

/// Writes the bytes to a file (created or truncated).
void WriteFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
