#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileSystem.hpp"

#include "services/log/EngineEditorLog.hpp"

namespace Brem::Services {

/// The console log that also appends every line to a file. Each run starts a new file and keeps
/// the previous run's file under its name followed by "_Old.log".
///
/// The log never stops the game: a file that cannot be made (a read-only or full data folder)
/// is a console warning naming it, and the log goes on on the console alone; a line that cannot
/// be written (the disk filled up) is lost, and the file is cut back to its last whole line.
/// The file stays open for the whole run.
class InFileLog : public EngineEditorLog {
public:
    /// `filePath` without extension; ".log" is added. Creates the file at once.
    InFileLog(const std::filesystem::path& filePath, LogLevel minLogLevel, Clock clock = {});

    const std::filesystem::path& FilePath() const { return filePath_; }
    /// Whether lines go to the file (false when it could not be made).
    bool WritesFile() const { return file_.has_value(); }

    using EngineEditorLog::Debug;
    using EngineEditorLog::Error;
    using EngineEditorLog::Info;
    using EngineEditorLog::Notice;
    using EngineEditorLog::Warning;
    void Debug(std::string_view message, LogArgs args) override;
    void Info(std::string_view message, LogArgs args) override;
    void Notice(std::string_view message, LogArgs args) override;
    void Warning(std::string_view message, LogArgs args) override;
    void Error(std::string_view message, LogArgs args) override;

private:
    void Createfile();
    void InitSession();
    void Print(LogLevel level, std::string_view message, LogArgs args);
    void WriteLine(const std::string& line);

    std::filesystem::path filePath_;
    std::optional<Engine::FileStream> file_;
    std::uint64_t length_ = 0;  // the bytes of the whole lines written so far
    bool failing_ = false;      // the last line could not be written
};

}  // namespace Brem::Services
