/*
 * Loads the language tables, tracks the current language, answers term lookups with a fallback and
 * fills "{[NAME]}" tokens from registered sources. Switching to another language or adding a
 * source leads to LocalizeAll, which runs the registered components first and the listeners after
 * them. Reload, AddLanguage and Clear replace tables and settle the current code, but start no
 * such pass themselves. Lookups search the tables in list order, and the first table doubles as
 * the default for both the current and the fallback language.
 */
#include "engine/localization/Localization.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/localization/Localize.hpp"

namespace Engine {

namespace {

std::vector<Localization*>& LiveInstances() {
    // Instances stand in order of construction: the constructor appends, the destructor removes,
    // and Current reads the last one. A function static exists from its first use, whichever
    // static object asks first.
    static std::vector<Localization*> live;
    return live;
}

std::string_view Trim(std::string_view s) {
    // Strips '\r' as well as blanks, which lets Reload split the language list at '\n' alone and
    // still accept CRLF line ends.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ValidCode(std::string_view code) {
    // Reload builds file names from the code. With dots and slashes refused, a listed code cannot
    // point outside the source folder.
    if (code.empty()) return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

struct ListedLanguage {
    std::string code;
    std::string name;
    size_t line;
};

}  // namespace

Localization::Localization() : Localization(Application::ContentPath() / "Localization") {}

Localization::Localization(std::filesystem::path sourceFolder) : sourceFolder_(std::move(sourceFolder)) {
    LiveInstances().push_back(this);
}

Localization::~Localization() {
    // Components can outlive this object, so their back pointers are cleared here. A handle whose
    // component is already gone gives null and is passed over.
    for (auto& h : components_)
        if (Localize* c = h.Get()) c->library_ = nullptr;
    auto& live = LiveInstances();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

Localization& Localization::Current() {
    // The newest live instance wins, and when it is destroyed the one before it takes over again.
    // Constructing the shared instance puts it on this list too, so later calls return here
    // without reloading.
    auto& live = LiveInstances();
    if (!live.empty()) return *live.back();
    // Kept for the whole process: what holds the shared tables (the localization service, kept
    // by the service container) may be destroyed after the function statics at exit.
    static Localization& shared = *new Localization();
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        shared.Reload();
    }
    return shared;
}

// ---------------------------------------------------------------- sources

int Localization::Reload() {
    // The old tables go before the list is read, so pointers from FindLanguage end here even when
    // loading then fails. Each way out calls EnsureCurrentLanguage, because the current code may
    // have lost its table.
    languages_.clear();
    int problems = 0;
    const std::filesystem::path index = sourceFolder_ / "languages.txt";
    if (!FileSystem::Exists(index)) {
        Console::Warning("Localization: no language list at " + index.string() + "; no languages loaded");
        EnsureCurrentLanguage();
        return 1;
    }
    std::string listText;
    try {
        listText = FileSystem::ReadAllText(index);
    } catch (const FileError& e) {
        Console::Error(std::string("Localization: ") + e.what());
        EnsureCurrentLanguage();
        return 1;
    }

    std::vector<ListedLanguage> listed;
    std::map<std::string, TermsByFile> filesOf;
    const std::string listName = index.filename().string();
    std::string_view rest = listText;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
    size_t lineNumber = 0;
    while (!rest.empty()) {
        // On a last line without a newline, end is npos: substr then takes everything left, and
        // the emptied rest ends the loop.
        size_t end = rest.find('\n');
        std::string_view line = Trim(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        auto fault = [&](std::string_view what) {
            Console::Error(listName + ":" + std::to_string(lineNumber) + ": " + std::string(what));
            ++problems;
        };
        // Has to come before the code is checked, since '-' is a legal code character: "-de =
        // Deutsch" would otherwise be listed as the language "-de". A disabled line is not counted
        // as a problem.
        if (line.front() == '-') continue;  // disabled
        size_t eq = line.find('=');
        std::string_view code = Trim(line.substr(0, eq));
        std::string_view name = eq == std::string_view::npos ? std::string_view{} : Trim(line.substr(eq + 1));
        if (eq == std::string_view::npos || !ValidCode(code) || name.empty()) {
            fault("expected 'code = name' with a code of letters, digits, '-' or '_'");
            continue;
        }
        // Names have to be unique as well as codes, because TryTranslate picks an override
        // language by name and FindLanguageByName stops at the first match.
        bool duplicate = std::any_of(listed.begin(), listed.end(),
                                     [&](const ListedLanguage& l) { return l.code == code || l.name == name; });
        if (duplicate) {
            fault("language '" + std::string(code) + "' (" + std::string(name) + ") is listed twice");
            continue;
        }
        listed.push_back({std::string(code), std::string(name), lineNumber});
    }

    // Further table files of each language, one sub-folder per group of texts.
    std::vector<std::filesystem::path> subFolders;
    // With an error code the directory calls do not throw; a failing walk just ends, and the
    // folders found so far are used.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(sourceFolder_, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->is_directory(ec)) subFolders.push_back(it->path());
    // Directory order is unspecified. Sorting fixes the parse order, and with it which text wins
    // when two sub-folders define the same term, since a table keeps the first.
    std::sort(subFolders.begin(), subFolders.end());

    for (auto& language : listed) {
        const std::filesystem::path file = sourceFolder_ / (language.code + ".txt");
        std::string text;
        try {
            text = FileSystem::ReadAllText(file);
        } catch (const FileError& e) {
            Console::Error(listName + ":" + std::to_string(language.line) + ": the table of '" + language.code +
                           "' cannot be read (" + e.what() + "); the language is left out");
            ++problems;
            continue;
        }
        auto table = std::make_unique<LanguageTable>(language.code, language.name);
        // The terms each file added, by group ("" for the language's own file, else the
        // sub-folder's name), to find a file cut short or emptied against the other languages.
        std::map<std::string, std::vector<std::string>>& groups = filesOf[language.code];
        // Finds what one file added by comparing the table's terms before and after parsing: {a,
        // b} and then {a, b, c} gives {c}. set_difference needs both lists sorted, which Terms
        // provides. A term an earlier file already defined is not credited to this one.
        const auto parse = [&](std::string_view fileText, const std::string& group, const std::string& fileName) {
            const std::vector<std::string> before = table->Terms();
            problems += table->Parse(fileText, fileName);
            const std::vector<std::string> after = table->Terms();
            std::vector<std::string> added;
            std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
            groups[group] = std::move(added);
        };
        // The language's own file is parsed first, so its texts win over the same terms in
        // sub-folders.
        parse(text, "", file.filename().string());
        for (const std::filesystem::path& folder : subFolders) {
            const std::filesystem::path part = folder / (language.code + ".txt");
            if (!FileSystem::Exists(part)) continue;
            const std::string partName = (folder.filename() / part.filename()).generic_string();
            try {
                parse(FileSystem::ReadAllText(part), folder.filename().string(), partName);
            } catch (const FileError& e) {
                Console::Error(partName + ": cannot be read (" + e.what() + "); its terms are left out");
                ++problems;
            }
        }
        // Tables keep the order of the list file, so the first language that loads becomes the
        // default for current and fallback.
        languages_.push_back(std::move(table));
    }
    problems += ReportIncompleteTables(filesOf);
    EnsureCurrentLanguage();
    return problems;
}

// Returns the number of files that were read but added no term; a file that merely lacks some
// terms is warned about without raising the count. If a group holds a, b and c over all languages
// and one language has only a and b, the warning says it lacks 1 of 3.
int Localization::ReportIncompleteTables(const std::map<std::string, TermsByFile>& filesOf) const {
    // Every group's terms in any language: a file that lacks some of them was most likely cut
    // short or emptied, and its texts would be missing with no word said.
    std::map<std::string, std::set<std::string>> expected;
    for (const auto& [code, groups] : filesOf)
        for (const auto& [group, terms] : groups) expected[group].insert(terms.begin(), terms.end());
    int problems = 0;
    for (const auto& language : languages_) {
        const auto groupsIt = filesOf.find(language->Code());
        if (groupsIt == filesOf.end()) continue;
        for (const auto& [group, terms] : expected) {
            const auto own = groupsIt->second.find(group);
            const std::string fileName =
                group.empty() ? language->Code() + ".txt" : group + "/" + language->Code() + ".txt";
            if (own != groupsIt->second.end() && own->second.empty()) {
                Console::Warning("Localization: " + fileName + " holds no terms; its texts are missing");
                ++problems;
                continue;
            }
            if (own == groupsIt->second.end()) continue;  // a group this language does not have
            size_t lacking = 0;
            const std::string* first = nullptr;
            // Asks the whole table and not just this file's terms, so a term the language keeps in
            // another group does not count as lacking.
            for (const std::string& term : terms)
                if (!language->Contains(term)) {
                    ++lacking;
                    if (!first) first = &term;
                }
            if (lacking == 0) continue;
            // Not counted as a fault: a translation may be partial on purpose and fall back.
            Console::Warning("Localization: " + fileName + " lacks " + std::to_string(lacking) + " of the " +
                             std::to_string(terms.size()) + " terms of the other languages (the first is '" + *first +
                             "'); is it cut short?");
        }
    }
    return problems;
}

int Localization::AddLanguage(std::string code, std::string name, std::string_view tableText) {
    // The code is copied, not moved, because the file name and the search below still need it.
    auto table = std::make_unique<LanguageTable>(code, std::move(name));
    int problems = table->Parse(tableText, code + ".txt");
    auto it = std::find_if(languages_.begin(), languages_.end(), [&](auto& l) { return l->Code() == code; });
    // A table with the same code is replaced in place, which keeps its rank in the list and so its
    // role as first language. Pointers to the old table end here.
    if (it != languages_.end()) *it = std::move(table);
    else languages_.push_back(std::move(table));
    EnsureCurrentLanguage();
    return problems;
}

void Localization::Clear() {
    languages_.clear();
    EnsureCurrentLanguage();
}

void Localization::EnsureCurrentLanguage() {
    // A current code that still has a table is kept. With no tables at all, FirstLanguageCode
    // gives DefaultLanguage, so current_ can name a language that is not loaded, and
    // FindLanguage(current_) returns null.
    if (!FindLanguage(current_)) current_ = FirstLanguageCode();
}

// ---------------------------------------------------------------- languages

std::vector<std::string> Localization::GetLanguageCodes() const {
    std::vector<std::string> codes;
    codes.reserve(languages_.size());
    for (auto& l : languages_) codes.push_back(l->Code());
    return codes;
}

const LanguageTable* Localization::FindLanguage(std::string_view code) const {
    for (auto& l : languages_)
        if (l->Code() == code) return l.get();
    return nullptr;
}

const LanguageTable* Localization::FindLanguageByName(std::string_view name) const {
    for (auto& l : languages_)
        if (l->Name() == name) return l.get();
    return nullptr;
}

std::string Localization::GetLanguageName(std::string_view code) const {
    const LanguageTable* l = FindLanguage(code);
    return l ? l->Name() : std::string();
}

std::string Localization::FirstLanguageCode() const {
    return languages_.empty() ? std::string(DefaultLanguage) : languages_.front()->Code();
}

bool Localization::SetCurrentLanguage(std::string_view code) {
    // An unknown code changes nothing. Choosing the current language again succeeds without
    // starting a pass.
    if (!FindLanguage(code)) return false;
    if (current_ == code) return true;
    current_.assign(code);
    LocalizeAll();
    return true;
}

std::string Localization::FallbackLanguage() const {
    const LanguageTable* t = FallbackTable();
    return t ? t->Code() : std::string();
}

const LanguageTable* Localization::FallbackTable() const {
    // A fallback code without a table is passed over in favour of the first table; null comes back
    // only when no tables are loaded.
    if (!fallback_.empty())
        if (const LanguageTable* t = FindLanguage(fallback_)) return t;
    return languages_.empty() ? nullptr : languages_.front().get();
}

// ---------------------------------------------------------------- lookups

bool Localization::TryTranslate(std::string_view term, std::string& text, const TranslateOptions& options) const {
    // The override is a language name, while current_ is a code. An unknown name leaves language
    // null, so the search goes on to the fallback and not to the current language.
    const LanguageTable* language =
        options.overrideLanguage.empty() ? FindLanguage(current_) : FindLanguageByName(options.overrideLanguage);
    const std::string* found = language ? language->Find(term, options.fixRightToLeft) : nullptr;
    // An empty text counts as untranslated, so a non-empty fallback text replaces it. If the
    // fallback is empty too, the result is an empty text and true; false means that no table
    // searched has the term.
    if ((!found || found->empty()) && options.useFallback) {
        const LanguageTable* fallback = FallbackTable();
        if (fallback && fallback != language)
            if (const std::string* f = fallback->Find(term, options.fixRightToLeft); f && (!found || !f->empty()))
                found = f;
    }
    if (!found) {
        text.clear();
        return false;
    }
    text.assign(*found);
    return true;
}

std::string Localization::Translate(std::string_view term, const TranslateOptions& options) const {
    std::string text;
    TryTranslate(term, text, options);
    return text;
}

// ---------------------------------------------------------------- global parameters

void Localization::ApplyGlobalParameters(std::string& text) {
    static constexpr std::string_view open = "{[";
    static constexpr std::string_view close = "]}";
    if (text.find(open) == std::string::npos) return;
    // A source may translate other terms while giving its value and so come back here. The limit
    // ends parameters that lead to each other in a circle and keeps the scratch index below
    // MaxParameterDepth.
    if (parameterDepth_ >= MaxParameterDepth) {
        if (!depthWarned_) {
            depthWarned_ = true;
            Console::Warning("Localization: parameters nest too deep; inner tokens are left as written");
        }
        return;
    }
    // Each nesting level has its own buffers, because the outer level is still filling its own.
    // The index is taken before the guard raises the depth, so the outermost call uses slot 0.
    ParameterScratch& s = scratch_[static_cast<size_t>(parameterDepth_)];
    // Lowers the depth on every way out, also when a source throws.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++parameterDepth_};

    s.out.clear();
    size_t pos = 0;
    // In "Hi {[A]}!" start is 3 and end is 6: "Hi " is copied, the name is "A" and pos becomes 8.
    // The next turn finds no token, appends "!" and stops.
    while (true) {
        size_t start = text.find(open, pos);
        size_t end = start == std::string::npos ? std::string::npos : text.find(close, start + open.size());
        if (end == std::string::npos) {
            s.out.append(text, pos, std::string::npos);
            break;
        }
        // With "{[A {[B]}" the token is the innermost one.
        start = text.rfind(open, end - 1);
        // An outer "{[" that was passed over goes out here as plain text.
        s.out.append(text, pos, start - pos);
        std::string_view name(text.data() + start + open.size(), end - start - open.size());
        // The name is a view into text, so text has to stay unchanged until the loop is done. A
        // token no source knows is copied back with its brackets.
        if (ResolveParameter(name, s.value, s.translated)) s.out.append(s.value);
        else s.out.append(text, start, end + close.size() - start);
        pos = end + close.size();
    }
    // The scan moves through text and never through the output, so a token inside an inserted
    // value is not expanded by this call.
    text.assign(s.out);
}

bool Localization::ResolveParameter(std::string_view name, std::string& value, std::string& scratch) {
    // An index stays usable when a source registers another one during its call, where growth of
    // the vector would break an iterator.
    for (size_t i = 0; i < sources_.size(); ++i) {
        // Cleared for each source, since one that declines may have written something first.
        value.clear();
        if (!sources_[i]->GetParameterValue(name, value)) continue;
        // The value is tried as a term itself, so a source can answer with a term and have its
        // translation shown. A failed lookup clears only scratch and leaves the value as given. An
        // empty value still settles the token.
        if (!value.empty() && TryTranslate(value, scratch)) value.swap(scratch);
        return true;
    }
    return false;
}

void Localization::AddGlobalParameterSource(GlobalParameterSource& source) {
    // The list holds bare pointers, so a source has to stay alive until it is removed. Adding a
    // listed source again makes no second entry but still forces a pass.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
    LocalizeAll(true);
}

void Localization::RemoveGlobalParameterSource(GlobalParameterSource& source) {
    // No pass starts here, so texts already filled in keep their values for now.
    sources_.erase(std::remove(sources_.begin(), sources_.end(), &source), sources_.end());
}

// ---------------------------------------------------------------- localize-all

void Localization::LocalizeAll(bool force) {
    // A call from inside a pass is only noted, because a nested pass would refill passSnapshot_
    // while the outer loop walks it. One forced request among several makes the next pass forced.
    if (localizing_) {
        againRequested_ = true;
        againForced_ = againForced_ || force;
        return;
    }
    // A listener that asks for another pass gets one; a few rounds settle any chain of
    // listeners, and a loop of them is cut rather than left to hang the frame.
    constexpr int maxPasses = 4;
    localizing_ = true;
    for (int pass = 0; pass < maxPasses; ++pass) {
        againRequested_ = false;
        // OnLocalize may register, unregister or destroy components, so the loop walks a copy.
        // Handles that have gone null and components that now belong to another instance are
        // skipped.
        passSnapshot_.assign(components_.begin(), components_.end());
        for (auto& h : passSnapshot_)
            if (Localize* c = h.Get(); c && c->library_ == this) c->OnLocalize(force);

        // Ids are collected first and looked up again before each call: a listener removed earlier
        // in the pass is not run, and one added during it waits for the next pass.
        std::vector<ListenerId> ids;
        ids.reserve(listeners_.size());
        for (auto& [id, fn] : listeners_) ids.push_back(id);
        for (ListenerId id : ids) {
            auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; });
            if (it == listeners_.end()) continue;
            auto listener = it->second;  // the listener may remove itself
            listener();
        }
        if (!againRequested_) break;
        // The next pass is forced only if a request made during this one asked for it, whatever
        // this pass was. A request made in the fourth pass is dropped with the warning.
        force = againForced_;
        againForced_ = false;
        if (pass + 1 == maxPasses)
            Console::Warning("Localization: localize listeners keep asking for new passes; stopped");
    }
    localizing_ = false;
    againRequested_ = false;
    againForced_ = false;
}

Localization::ListenerId Localization::AddLocalizeListener(std::function<void()> listener) {
    // Ids count up, so removing with an old id does not hit a listener added later.
    ListenerId id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Localization::RemoveLocalizeListener(ListenerId id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](auto& l) { return l.first == id; }),
                     listeners_.end());
}

void Localization::Register(Localize& component) {
    Handle<Localize> h(&component);
    // Registering twice keeps one entry, so a component is localized once per pass.
    if (std::find(components_.begin(), components_.end(), h) == components_.end()) components_.push_back(h);
}

void Localization::Unregister(Localize& component) {
    Handle<Localize> h(&component);
    // Also sweeps out handles whose components are gone. A running pass is not disturbed, since it
    // walks its snapshot.
    components_.erase(
        std::remove_if(components_.begin(), components_.end(), [&](const Handle<Localize>& x) { return x == h || !x; }),
        components_.end());
}

}  // namespace Engine
