#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.hpp"
#include "engine/SceneObject.hpp"

namespace Brem {

class Dialogue;  // the dialogue asset of the narration subsystem

namespace Services {

/// Marker of a few event records.
class IEvent {
public:
    virtual ~IEvent() = default;
};

/// How a narration ends.
enum class NarrationBehaviour { Secuential = 0, WithEvents = 1, EndOnInput = 2 };

/// One footer entry of a narration: a prompt or an option.
struct NarrationInteractionData {
    std::string textKey;  // localization term of the entry's text
    std::string prefix;
    std::string suffix;
    std::function<void()> onSubmit;
};

/// The footer entries of a narration.
class INarrrationInteraction {
public:
    virtual ~INarrrationInteraction() = default;
    virtual std::vector<NarrationInteractionData> GetInteractions() = 0;
};

/// No footer: a new empty list on every call.
class OnlyNarration : public INarrrationInteraction {
public:
    std::vector<NarrationInteractionData> GetInteractions() override { return {}; }
};

/// One prompt.
class SimplePlayerInteraction : public INarrrationInteraction {
public:
    SimplePlayerInteraction() = default;
    explicit SimplePlayerInteraction(NarrationInteractionData data) : data_(std::move(data)) {}
    std::vector<NarrationInteractionData> GetInteractions() override { return {data_}; }
    void SetInteraction(NarrationInteractionData data) { data_ = std::move(data); }

private:
    NarrationInteractionData data_;
};

/// A list of options to choose from.
class OptionInteraction : public INarrrationInteraction {
public:
    explicit OptionInteraction(std::vector<NarrationInteractionData> options) : options_(std::move(options)) {}
    std::vector<NarrationInteractionData> GetInteractions() override { return options_; }

private:
    std::vector<NarrationInteractionData> options_;
};

/// The narration request (served by the narration box). A class record.
struct E_Narrate {
    static constexpr bool ByReference = true;

    /// The no-entry interaction shared by every narration that sets none (made on first use).
    static const std::shared_ptr<INarrrationInteraction>& SharedOnlyNarration();

    bool hideMapZone = true;
    std::string header;
    std::optional<std::string> text;  // ready text; wins over `key` when set
    NarrationBehaviour behaviour = NarrationBehaviour::Secuential;
    std::shared_ptr<INarrrationInteraction> narrationInteraction = SharedOnlyNarration();
    bool interactionVisible = false;
    bool forceOptions = false;
    bool useLetterBox = false;
    float overrideStayTime = 0;
    std::function<void()> OnNarrationComplete;
    std::optional<std::string> key;  // localization term, used when `text` is not set
};

/// A dialogue to show (class record).
struct E_Dialogue {
    static constexpr bool ByReference = true;
    std::shared_ptr<Dialogue> dialogue;
    bool hideMapZone = true;
};

struct E_DialogueFinished {
    static constexpr bool ByReference = true;
};

enum class ChildManagerIDs { UICanvas = 0 };

/// Moves an object under the child manager of `id` at a sibling index (class record).
struct E_PlaceChild {
    static constexpr bool ByReference = true;
    ChildManagerIDs id = ChildManagerIDs::UICanvas;
    Engine::Handle<Engine::SceneObject> transform;  // the object whose transform is moved
    int siblingIndex = 0;
};

enum class UIInputFunctionality { Enable = 0, Disable = 1 };
enum class UIInputType { Pause = 1, Controls = 2, All = 3 };

struct E_UIInputFunctionality {
    static constexpr bool ByReference = true;
    UIInputFunctionality functionality = UIInputFunctionality::Enable;
    UIInputType inputType = UIInputType{};
};

/// A respawn pedestal to activate (class record).
struct E_WhistlePedestalActivated {
    static constexpr bool ByReference = true;
    int id = 0;
    bool playSound = true;
};

/// A bridge lowered; raised and heard only through scene bindings.
struct E_LoweredBridge {};

}  // namespace Services
}  // namespace Brem
