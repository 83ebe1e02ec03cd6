#pragma once
#include <string>

#include "engine/serialization/Resource.hpp"
#include "services/events/EventRecords.hpp"
#include "services/events/Events.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Brem {

/// Something a dialogue does when a line has been read or an answer chosen (a data asset).
class DialogueCommand : public Engine::DataAsset {
public:
    virtual void Execute() = 0;
};

/// A command that raises one event record on the bus.
template <class TEvent> class DialogueCommandEvent : public DialogueCommand {
public:
    void Execute() override { Services::Events::Trigger<TEvent>(EventData()); }
    /// The record raised.
    virtual Services::PayloadOf<TEvent> EventData() const = 0;
};

/// The developers' stage shoots (the card-game campaign's bad end).
class DevsShotgunBadEndCommand : public DialogueCommandEvent<Services::DevsShotgunBadEndEvent> {
public:
    Services::DevsShotgunBadEndEvent EventData() const override { return {}; }
};

/// The peaceful end of the card-game campaign's stage.
class DevsShotgunPacificEndCommand : public DialogueCommandEvent<Services::DevsShotgunPacificEndEvent> {
public:
    Services::DevsShotgunPacificEndEvent EventData() const override { return {}; }
};

/// Asks for a web page to be opened in the system browser. Only http and https addresses are
/// passed on: the address comes from content files, and any other scheme handed to the desktop
/// could open or run anything on the machine. Another address is reported and nothing is raised.
class DevsShotgunPassURLCommand : public DialogueCommandEvent<Services::DevsShotgunPassURLEvent> {
public:
    std::string url;

    static void Describe(Engine::TypeBuilder<DevsShotgunPassURLCommand>& t);

    void Execute() override;
    Services::DevsShotgunPassURLEvent EventData() const override { return {url}; }
};

}  // namespace Brem
