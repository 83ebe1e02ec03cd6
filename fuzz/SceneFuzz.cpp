// Fuzz target of the scene and object-template reader: any bytes as a scene file (an object
// with "objects") or a template file of the content folder. Every input either reads as objects whose types and fields have
// been checked, or is a SerializationError; templates it names come from the shipped content.
#include "FuzzSupport.hpp"
#include "app/TypeList.hpp"
#include "engine/serialization/SceneFormat.hpp"
#include "engine/serialization/SerializationError.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = [] {
        App::RegisterAllTypes();
        return Fuzz::Folder() / "Fuzz.json";
    }();
    Fuzz::WriteFile(file, {data, size});
    try {
        const Engine::JsonValue json = Engine::SerializationDetail::ReadJsonFile(file, "Fuzz.json");
        // A scene file holds its objects under "objects"; a template file is its root object.
        if (const Engine::JsonValue* objects = json.Find("objects")) {
            (void)Engine::SerializationDetail::ParseObjects(*objects, "Fuzz.json");
        } else {
            (void)Engine::SerializationDetail::ParseTemplate(json, "Fuzz.json");
        }
    } catch (const Engine::SerializationError&) {
    }
    return 0;
}
