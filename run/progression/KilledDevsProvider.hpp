#pragma once
#include <memory>
#include <vector>

#include "engine/serialization/TypeRegistry.hpp"
#include "services/container/MulticastEvent.hpp"
#include "services/contracts/RunServices.hpp"
#include "services/database/ISaveSlotService.hpp"

namespace Brem {

/// The developer a kill milestone stands for.
class MilestoneTypesExtension {
public:
    /// std::invalid_argument "<milestone> is not killed developer" for any other milestone.
    static Services::Developer ToDeveloper(MilestoneTypes milestone);
};

/// The stored form of the killed developers, under the slot key "killed-devs".
struct KilledDevsData {
    std::vector<Services::Developer> killedDevs;

    static void Describe(Engine::TypeBuilder<KilledDevsData>& t) { t.Field("killedDevs", &KilledDevsData::killedDevs); }
};

/// The developers killed in the current slot (see IKilledDevsService). A slot without a stored
/// list starts from the progression's kill milestones. Reloads on every slot change, after the
/// progression service has reloaded (it is looked up before this service listens), so that the
/// milestones it starts from are the new slot's.
///
/// With no developer killed, Last and GetKilledDeveloperByOrder log an error and answer Quessan,
/// the answer the card-game campaign gives without a campaign.
class KilledDevsProvider : public Services::IKilledDevsService {
public:
    static constexpr const char* KILLED_DEVS_KEY = "killed-devs";
    static constexpr Services::Developer NoKillAnswer = Services::Developer::Quessan;

    KilledDevsProvider();
    ~KilledDevsProvider() override;
    KilledDevsProvider(const KilledDevsProvider&) = delete;
    KilledDevsProvider& operator=(const KilledDevsProvider&) = delete;

    EventToken AddOnKilledDeveloper(std::function<void(Services::Developer)> listener) override {
        return OnKilledDeveloper.Add(std::move(listener));
    }
    bool RemoveOnKilledDeveloper(EventToken token) override { return OnKilledDeveloper.Remove(token); }

    Services::Developer Last() const override;
    int Count() const override { return static_cast<int>(killedDevelopers_.size()); }
    bool All() const override { return Count() == totalDevs_; }
    void Report(Services::Developer dev) override;
    bool IsKilled(Services::Developer developer) const override;
    Services::Developer GetKilledDeveloperByOrder(int index) const override;

    const std::vector<Services::Developer>& KilledDevelopers() const { return killedDevelopers_; }

private:
    void Load();

    MulticastEvent<Services::Developer> OnKilledDeveloper;
    std::vector<Services::Developer> killedDevelopers_;
    std::shared_ptr<Services::ISaveSlotService> saveSlotService_;
    std::shared_ptr<Services::IProgressionService> progression_;
    int totalDevs_ = 0;
    EventToken slotChange_ = 0;
};

}  // namespace Brem
