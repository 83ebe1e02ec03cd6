#include "services/log/InFileLog.hpp"

#include "engine/FileSystem.hpp"

namespace Brem::Services {

namespace fs = std::filesystem;

InFileLog::InFileLog(const fs::path& filePath, LogLevel minLogLevel, Clock clock)
    : EngineEditorLog(minLogLevel, std::move(clock)), filePath_(filePath.string() + ".log") {
    Createfile();
    InitSession();
}

void InFileLog::Createfile() {
    fs::path old = filePath_.string() + "_Old.log";
    // The previous run's log is set aside. Another copy of the game starting at the same moment
    // may have set it aside first: then there is nothing left to move. The move replaces the
    // copy from the run before.
    if (Engine::FileSystem::Exists(filePath_)) Engine::FileSystem::MoveIfPresent(filePath_, old);
    Engine::FileSystem::WriteAllText(filePath_, "File created at " + CurrentTime() + "\n");
}

void InFileLog::InitSession() {
    Print(LogLevel::Notice, "========================SESSION STARTED========================", LogArgs{});
}

void InFileLog::Print(LogLevel level, std::string_view message, LogArgs args) {
    if (level < MinLogLevel()) return;
    Engine::FileSystem::AppendText(filePath_, BuildMessage(LogLevelTitle(level), message, args) + "\n");
}

void InFileLog::Debug(std::string_view message, LogArgs args) {
    EngineEditorLog::Debug(message, args);
    Print(LogLevel::Debug, message, args);
}
void InFileLog::Info(std::string_view message, LogArgs args) {
    EngineEditorLog::Info(message, args);
    Print(LogLevel::Info, message, args);
}
void InFileLog::Notice(std::string_view message, LogArgs args) {
    EngineEditorLog::Notice(message, args);
    Print(LogLevel::Notice, message, args);
}
void InFileLog::Warning(std::string_view message, LogArgs args) {
    EngineEditorLog::Warning(message, args);
    Print(LogLevel::Warning, message, args);
}
void InFileLog::Error(std::string_view message, LogArgs args) {
    EngineEditorLog::Error(message, args);
    Print(LogLevel::Error, message, args);
}

}  // namespace Brem::Services
