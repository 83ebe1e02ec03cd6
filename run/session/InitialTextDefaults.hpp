#pragma once
#include <string>

namespace Brem {

/// The default opening texts of a run, for a run that follows an ending reached before.
class InitialTextDefaults {
public:
    static constexpr const char* DefaultTextsKeyBase = "ui/defaultinitialtexts/default{0}";
    static constexpr int initialDefault = 0;
    /// One past the last text.
    static constexpr int lastDefault = 5;

    /// One of the texts, chosen at random, in the current language.
    static std::string GetRandomText();
};

}  // namespace Brem
