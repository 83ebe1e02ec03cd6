#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "world/breakers/Braker.hpp"

namespace Brem {

class DisplayChat;
namespace Services {
class ILocalizationService;
}

/// A sign post: broken, its text is split in two halves shown by the balloons of its two
/// falling pieces.
class PostBraker : public Braker {
public:
    /// Removes a character from a half of the text.
    class CharacterExclussion {
    public:
        virtual ~CharacterExclussion() = default;
        /// One UTF-16 unit.
        char16_t character = 0;
        /// Removes every occurrence of the character.
        virtual std::u16string& ApplyExclussion(std::u16string& builder) const;
        static void Describe(Engine::TypeBuilder<CharacterExclussion>& t) {
            t.Field("character", &CharacterExclussion::character);
        }
    };
    /// Removes the character at one place only, when it is there.
    class IndexedCharacterExclussion : public CharacterExclussion {
    public:
        int index = 0;
        std::u16string& ApplyExclussion(std::u16string& builder) const override;
        static void Describe(Engine::TypeBuilder<IndexedCharacterExclussion>& t) {
            t.Field("index", &IndexedCharacterExclussion::index);
        }
    };

    /// Shared by the posts, fetched by the first post that wakes (again after the services
    /// were made anew: it is held weakly so that it does not outlive them).
    static std::weak_ptr<Services::ILocalizationService> localization;

    Engine::Handle<Engine::SceneObject> SignMessageLeft;
    Engine::Handle<Engine::SceneObject> SignMessageRight;
    Engine::Handle<Engine::AudioSource> audioSource;
    /// Applied in order to each half.
    std::vector<std::shared_ptr<CharacterExclussion>> excludedCharacters;

    /// Looked up when the post breaks.
    Engine::Handle<DisplayChat> displayChat;
    Engine::Handle<DisplayChat> leftDisplay;
    Engine::Handle<DisplayChat> rightDisplay;

    static void Describe(Engine::TypeBuilder<PostBraker>& t);

    /// The first half of the sign text followed by "...", on the left piece's balloon.
    void GenerateLeft();
    /// "..." followed by the second half, on the right piece's balloon.
    void GenerateRight();
    void GenerateStrings() {
        GenerateLeft();
        GenerateRight();
    }
    std::string ExcludeCharacters(const std::string& text) const { return ExcludeCharacters(text, excludedCharacters); }
    static std::string ExcludeCharacters(const std::string& text,
                                         const std::vector<std::shared_ptr<CharacterExclussion>>& exclusions);
    /// The sign's text: its fixed text, or its term in the current language.
    static std::string SignText(const DisplayChat* sign);

    /// The halves of a text: the first holds half of its UTF-16 units (rounded down); a
    /// character of two units at the cut stays whole in the first half.
    static std::pair<std::string, std::string> Halves(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnDamageApplied() override;

private:
    EventToken localizeToken_ = 0;
};

}  // namespace Brem
