#include "engine/Preferences.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/Application.hpp"
#include "engine/Console.hpp"
#include "engine/FileSystem.hpp"
#include "engine/Json.hpp"

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFileName = "prefs.json";
constexpr const char* kCorruptedSuffix = "_corrupted";

using Value = std::variant<std::string, int, float>;

struct Store {
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
    // A damaged file that could not be set aside: it must not be overwritten until it is moved.
    fs::path pendingSetAside;
    // Why the file could not be read when the store was opened (empty when it could): nothing
    // is written over it.
    std::string unreadable;
};

Store& TheStore() {
    static Store store;
    return store;
}

void RequireUtf8(std::string_view text, const char* what) {
    if (!IsValidUtf8(text))
        throw std::invalid_argument(std::string("Preferences: the ") + what + " is not valid UTF-8");
}

// JSON has no NaN nor infinities; they are written as these texts. A float is written with all
// the digits of its value as a double ("0.10000000149011612"), as the file has always held.
JsonValue FloatToJson(float value) {
    if (std::isnan(value)) return JsonValue::String("NaN");
    if (std::isinf(value)) return JsonValue::String(value > 0 ? "Infinity" : "-Infinity");
    return JsonValue::Real(static_cast<double>(value));
}

float FloatFromJson(const JsonValue& v) {
    if (v.IsNumber()) return static_cast<float>(v.GetReal());
    if (v.IsString()) {
        const auto& s = v.GetString();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    throw std::runtime_error("a float entry holds no number");
}

// Whether an integer entry's value fits an int.
bool FitsInt(const JsonValue& v) {
    if (v.GetKind() == JsonValue::Kind::Unsigned)
        return v.GetUnsigned() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return v.GetKind() == JsonValue::Kind::Integer && v.GetInteger() >= std::numeric_limits<int>::min() &&
           v.GetInteger() <= std::numeric_limits<int>::max();
}

std::map<std::string, Value, std::less<>> Parse(const std::string& text) {
    JsonValue root = JsonValue::Parse(text);
    if (!root.IsObject()) throw std::runtime_error("the file holds no JSON object");
    std::map<std::string, Value, std::less<>> values;
    for (const JsonValue::Member* member : root.Members()) {
        const std::string& key = member->first;
        const JsonValue& entry = member->second;
        const JsonValue* t = entry.Find("t");
        const JsonValue* v = entry.Find("v");
        if (!entry.IsObject() || !t || !v || !t->IsString())
            throw std::runtime_error("entry \"" + key + "\" is not a typed value");
        const std::string& type = t->GetString();
        if (type == "s" && v->IsString()) {
            values.emplace(key, v->GetString());
        } else if (type == "i" && FitsInt(*v)) {
            values.emplace(key, static_cast<int>(v->GetInteger()));
        } else if (type == "f") {
            values.emplace(key, FloatFromJson(*v));
        } else {
            throw std::runtime_error("entry \"" + key + "\" has a bad type or value");
        }
    }
    return values;
}

// The first free name for a set-aside copy: "prefs.json_corrupted", then "_corrupted_1", ...
// An earlier copy keeps its name, so that no set-aside file is ever written over.
fs::path CorruptedPath(const fs::path& file) {
    fs::path target = file.string() + kCorruptedSuffix;
    for (int n = 1; FileSystem::Exists(target) && n <= 1000; ++n)
        target = file.string() + kCorruptedSuffix + "_" + std::to_string(n);
    return target;
}

// Moves a malformed file out of the way so that nothing overwrites it; returns where it went.
fs::path SetAside(const fs::path& file) {
    const fs::path target = CorruptedPath(file);
    if (FileSystem::Exists(target)) throw FileError("Cannot set aside", file, "every numbered name is taken");
    FileSystem::Move(file, target);
    return target;
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.loaded) return store;
    store.loaded = true;
    store.values.clear();
    store.pendingSetAside.clear();
    store.unreadable.clear();

    fs::path file;
    try {
        file = Preferences::FilePath();
    } catch (const FileError& e) {
        Console::Warning(std::string("Preferences: no data folder, starting empty: ") + e.what());
        return store;
    }
    // No write is under way while the store opens: temporary files are leftovers of writes
    // that were cut short.
    FileSystem::RemoveTemporaryFiles(file.parent_path(), FileSystem::DurableTemporaryPrefix(file));
    if (!FileSystem::Exists(file)) return store;
    std::string text;
    try {
        text = FileSystem::ReadAllText(file, Preferences::MaxFileBytes);
    } catch (const FileError& e) {
        // Not a damaged file but one that cannot be read now (permissions, descriptors, a folder
        // in its place) or that is too large to read: it may hold the player's settings, so it
        // stays where it is and is not written over.
        store.unreadable = e.what();
        Console::Error("Preferences: cannot read " + file.string() + " (" + e.what() +
                       "); started with the defaults. The file is left as it is, and the preferences are not "
                       "saved over it while the game runs");
        return store;
    }
    try {
        store.values = Parse(text);
    } catch (const std::exception& e) {
        store.values.clear();
        std::string reason = e.what();
        try {
            const fs::path target = SetAside(file);
            Console::Warning("Preferences: " + file.string() + " is damaged (" + reason + "); moved it aside to " +
                             target.string() + " and started empty");
        } catch (const FileError& moveError) {
            Console::Error("Preferences: " + file.string() + " is damaged (" + reason +
                           ") and cannot be moved aside (" + moveError.what() +
                           "); started empty, the file is kept and not overwritten");
            store.pendingSetAside = file;
        }
    }
    return store;
}

template <class T> T Get(std::string_view key, T defaultValue) {
    Store& store = Loaded();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    RequireUtf8(key, "key");
    Store& store = Loaded();
    store.values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

int Preferences::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }

float Preferences::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }

void Preferences::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(value, "value");
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }

bool Preferences::HasKey(std::string_view key) {
    Store& store = Loaded();
    return store.values.find(key) != store.values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
}

void Preferences::DeleteAll() { Loaded().values.clear(); }

bool Preferences::Save() {
    Store& store = Loaded();
    if (!store.unreadable.empty()) {
        Console::Error("Preferences: not saved: the file could not be read when the game started (" + store.unreadable +
                       "), so it is not written over");
        return false;
    }
    try {
        fs::path file = FilePath();
        if (!store.pendingSetAside.empty()) {
            if (FileSystem::Exists(store.pendingSetAside)) SetAside(store.pendingSetAside);
            store.pendingSetAside.clear();
        }
        // The keys are unique and in order already (the store is sorted as the file always was).
        JsonValue root = JsonValue::Object();
        for (const auto& [key, value] : store.values) {
            JsonValue entry;
            if (const auto* s = std::get_if<std::string>(&value))
                entry = JsonValue::Object({{"t", JsonValue::String("s")}, {"v", JsonValue::String(*s)}});
            else if (const auto* i = std::get_if<int>(&value))
                entry = JsonValue::Object({{"t", JsonValue::String("i")}, {"v", JsonValue::Integer(*i)}});
            else
                entry = JsonValue::Object({{"t", JsonValue::String("f")}, {"v", FloatToJson(std::get<float>(value))}});
            root.GetObject().emplace_back(key, std::move(entry));
        }
        FileSystem::WriteDurable(file, root.Dump(JsonLayout{2, true}) + "\n");
        return true;
    } catch (const FileError& e) {
        Console::Error(std::string("Preferences: cannot save: ") + e.what());
        return false;
    }
}

void Preferences::Reload() {
    Store& store = TheStore();
    store.loaded = false;
    store.values.clear();
    store.pendingSetAside.clear();
    store.unreadable.clear();
}

fs::path Preferences::FilePath() { return Application::PersistentDataPath() / kFileName; }

}  // namespace Engine
