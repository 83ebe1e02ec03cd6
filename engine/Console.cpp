#include "engine/Console.hpp"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace {
bool g_echo = true;
std::vector<ConsoleCapture*>& Captures() {
    static std::vector<ConsoleCapture*> captures;
    return captures;
}
const char* Prefix(ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Info: return "";
        case ConsoleLevel::Warning: return "Warning: ";
        case ConsoleLevel::Error: return "Error: ";
    }
    return "";
}
}  // namespace

void Console::Info(std::string_view text) { Write(ConsoleLevel::Info, text); }
void Console::Warning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
void Console::Error(std::string_view text) { Write(ConsoleLevel::Error, text); }

void Console::Write(ConsoleLevel level, std::string_view text) {
    for (ConsoleCapture* c : Captures()) c->entries_.push_back({level, std::string(text)});
    if (g_echo) { std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data()); }
}

void Console::SetEcho(bool echo) { g_echo = echo; }
bool Console::Echo() { return g_echo; }

ConsoleCapture::ConsoleCapture() { Captures().push_back(this); }
ConsoleCapture::~ConsoleCapture() {
    auto& c = Captures();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool ConsoleCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool ConsoleCapture::Contains(ConsoleLevel level, std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

size_t ConsoleCapture::Count(std::string_view fragment) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const ConsoleEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace Engine
