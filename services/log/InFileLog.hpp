#pragma once
#include <filesystem>
#include <string>

#include "services/log/EngineEditorLog.hpp"

namespace Brem::Services {

/// The console log that also appends every line to a file. Each run starts a new file and keeps
/// the previous run's file under its name followed by "_Old.log".
class InFileLog : public EngineEditorLog {
public:
    /// `filePath` without extension; ".log" is added. Creates the file at once (FileError when
    /// it cannot be created or the old one cannot be moved).
    InFileLog(const std::filesystem::path& filePath, LogLevel minLogLevel, Clock clock = {});

    const std::filesystem::path& FilePath() const { return filePath_; }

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

    std::filesystem::path filePath_;
};

}  // namespace Brem::Services
