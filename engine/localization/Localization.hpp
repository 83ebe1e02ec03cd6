#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.hpp"
#include "engine/localization/GlobalParameterSource.hpp"
#include "engine/localization/LanguageTable.hpp"

namespace Engine {

class Localize;

/// How one lookup is made.
struct TranslateOptions {
    /// Put right-to-left texts into display order (see FixRightToLeft).
    bool fixRightToLeft = true;
    /// The name of a language to look in instead of the current one; empty for none.
    std::string_view overrideLanguage;
    /// Look in the fallback language when the language looked in lacks the term or has an
    /// empty text for it.
    bool useFallback = true;
};

/// The localization tables: the languages, the texts of their terms, the current and the
/// fallback language, the "{[NAME]}" parameter pass and the localize-all event that tells the
/// game its texts changed.
///
/// The tables live in one folder (by default "Localization" in the content folder):
/// "languages.txt" lists the languages in order, one "code = name" line each (blank lines and
/// '#' comments skipped; a line starting with '-' names a disabled language, which is not
/// loaded), and each language's terms are in "<code>.txt" (see LanguageTable for that format),
/// followed by the "<code>.txt" of each sub-folder that has one, in the order of the folders'
/// names, so that large groups of texts (the endings) keep files of their own. A term defined
/// in two of a language's files is a fault; the first text is kept.
/// The first language listed is the fallback language unless another is set.
///
/// Main thread only. Several instances may live (tests); the newest one alive is Current().
class Localization {
public:
    /// The language used while no table is loaded.
    static constexpr std::string_view DefaultLanguage = "en";
    /// Nested parameter passes (a parameter value that itself asks for localized texts) go this
    /// deep; deeper tokens stay as written, so a text that names itself cannot recurse forever.
    static constexpr int MaxParameterDepth = 4;

    /// An instance with no tables that reads from the content folder's "Localization" folder.
    Localization();
    explicit Localization(std::filesystem::path sourceFolder);
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    /// The newest instance alive; when there is none, a shared one that has read the content
    /// folder's tables.
    static Localization& Current();

    // --- language sources ---
    const std::filesystem::path& SourceFolder() const { return sourceFolder_; }
    void SetSourceFolder(std::filesystem::path folder) { sourceFolder_ = std::move(folder); }
    /// Reads the tables of the source folder again, replacing the loaded ones. Faults are
    /// reported on the console (a missing folder leaves no languages), among them a table file
    /// that holds no terms; a file that lacks terms which the same file of another language has
    /// (cut short, most likely) is warned of too. The current language is
    /// kept when it is still there, else it becomes the first listed one (DefaultLanguage when
    /// there are none). Nothing is re-localized. Returns the number of faults reported.
    int Reload();
    /// Adds a language from the text of a table file, after the loaded ones (replacing a
    /// language of the same code); for tables made by code. Returns the faults reported.
    int AddLanguage(std::string code, std::string name, std::string_view tableText);
    /// Drops every language.
    void Clear();

    // --- languages ---
    /// The codes of the loaded languages, in the listed order.
    std::vector<std::string> GetLanguageCodes() const;
    size_t LanguageCount() const { return languages_.size(); }
    const LanguageTable* FindLanguage(std::string_view code) const;
    const LanguageTable* FindLanguageByName(std::string_view name) const;
    /// The name of the language with exactly this code; empty when there is none.
    std::string GetLanguageName(std::string_view code) const;
    /// The first listed code, or DefaultLanguage when there are no languages.
    std::string FirstLanguageCode() const;

    const std::string& CurrentLanguage() const { return current_; }
    /// Changes the current language. A code the tables do not list leaves it unchanged and
    /// returns false. When the language does change, every localized text is localized again.
    bool SetCurrentLanguage(std::string_view code);
    /// The fallback language: the one set, when loaded, else the first listed one; empty when
    /// there are no languages.
    std::string FallbackLanguage() const;
    void SetFallbackLanguage(std::string code) { fallback_ = std::move(code); }

    // --- lookups ---
    /// Writes the text of a term into `text` and returns true; returns false with `text` empty
    /// when neither the language looked in nor (with useFallback) the fallback language has it.
    /// Parameters are not applied. Reuses the capacity of `text`.
    bool TryTranslate(std::string_view term, std::string& text, const TranslateOptions& options = {}) const;
    /// The text of a term, empty when the tables lack it.
    std::string Translate(std::string_view term, const TranslateOptions& options = {}) const;

    // --- global parameters ---
    /// Replaces each "{[NAME]}" token of `text` by the value of the first registered source that
    /// knows NAME; a value that is itself a term is replaced by that term's text. A token that
    /// no source answers stays as written. A text without tokens is not touched.
    void ApplyGlobalParameters(std::string& text);
    /// Registers a source (kept by pointer, not owned) and localizes every text again, forced.
    void AddGlobalParameterSource(GlobalParameterSource& source);
    void RemoveGlobalParameterSource(GlobalParameterSource& source);

    // --- localize-all ---
    /// Localizes every enabled Localize component again (forced: even those whose term and
    /// language did not change), then raises the localize event. A call made from inside a
    /// localize pass runs another pass once the current one ends.
    void LocalizeAll(bool force = false);
    using ListenerId = int;
    ListenerId AddLocalizeListener(std::function<void()> listener);
    void RemoveLocalizeListener(ListenerId id);
    size_t LocalizeListenerCount() const { return listeners_.size(); }

private:
    friend class Localize;
    void Register(Localize& component);
    void Unregister(Localize& component);
    bool ResolveParameter(std::string_view name, std::string& value, std::string& scratch);
    const LanguageTable* FallbackTable() const;
    /// The terms each table file of a language added, by group ("" for "<code>.txt", else the
    /// sub-folder's name).
    using TermsByFile = std::map<std::string, std::vector<std::string>>;
    /// Warns of each table file that holds no terms (a fault) or lacks terms that the same file
    /// of another language has (a warning only); returns the count of faults.
    int ReportIncompleteTables(const std::map<std::string, TermsByFile>& filesOf) const;
    void EnsureCurrentLanguage();

    struct ParameterScratch {
        std::string out;
        std::string value;
        std::string translated;
    };

    std::filesystem::path sourceFolder_;
    std::vector<std::unique_ptr<LanguageTable>> languages_;
    std::string current_{DefaultLanguage};
    std::string fallback_;
    std::vector<GlobalParameterSource*> sources_;
    std::array<ParameterScratch, MaxParameterDepth> scratch_;
    int parameterDepth_ = 0;
    std::vector<Handle<Localize>> components_;
    std::vector<Handle<Localize>> passSnapshot_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId nextListener_ = 1;
    bool localizing_ = false;
    bool againRequested_ = false;
    bool againForced_ = false;
    bool depthWarned_ = false;
};

}  // namespace Engine
