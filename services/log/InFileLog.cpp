#include "services/log/InFileLog.hpp"

#include "engine/Console.hpp"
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
    try {
        // The previous run's log is set aside. Another copy of the game starting at the same
        // moment may have set it aside first: then there is nothing left to move. The move
        // replaces the copy from the run before.
        if (Engine::FileSystem::Exists(filePath_)) Engine::FileSystem::MoveIfPresent(filePath_, old);
        file_.emplace(filePath_, Engine::FileStream::Mode::Create);
    } catch (const Engine::FileError& e) {
        file_.reset();
        Engine::Console::Warning("Log: cannot write the log file " + filePath_.string() + " (" + e.what() +
                                 "); the game goes on and logs on the console only");
        return;
    }
    WriteLine("File created at " + CurrentTime() + "\n");
}

void InFileLog::InitSession() {
    Print(LogLevel::Notice, "========================SESSION STARTED========================", LogArgs{});
}

void InFileLog::Print(LogLevel level, std::string_view message, LogArgs args) {
    // Checked before anything is built: a line the level drops costs nothing.
    if (!file_ || level < MinLogLevel()) return;
    WriteLine(BuildMessage(LogLevelTitle(level), message, args) + "\n");
}

void InFileLog::WriteLine(const std::string& line) {
    try {
        file_->Write(line);
        length_ += line.size();
        failing_ = false;
    } catch (const Engine::FileError& e) {
        // A part of the line may have been written: the file is cut back to its last whole line,
        // so the lines after it start on a line of their own.
        try {
            file_->SetLength(length_);
        } catch (const Engine::FileError&) {}
        // Said once for a run of lost lines, not once per line.
        if (!failing_)
            Engine::Console::Warning("Log: lines are lost, the log file " + filePath_.string() + " cannot be written (" +
                                     e.what() + ")");
        failing_ = true;
    }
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
