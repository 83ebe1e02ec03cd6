/*
 * Keeps the ordered list of developers killed in the current slot and answers questions about it.
 * Load rebuilds the list at construction and on each slot change, taking the stored list or,
 * failing that, one derived from the kill milestones. Report appends to it, saves it and then
 * tells the listeners. The list holds defined developers without repeats, in the order of the
 * kills, and the position lookups and the All check rest on that.
 */
#include "run/progression/KilledDevsProvider.hpp"

#include <algorithm>
#include <stdexcept>

#include "services/container/Core.hpp"
#include "services/log/ILogService.hpp"

namespace Brem {

using Services::Developer;

Developer MilestoneTypesExtension::ToDeveloper(MilestoneTypes milestone) {
    // Not in value order: the milestones were named before the developers were.
    switch (milestone) {
        case MilestoneTypes::KillOrvel: return Developer::Orvel;
        case MilestoneTypes::KillIlket: return Developer::Ilket;
        case MilestoneTypes::KillTobrek: return Developer::Tobrek;
        case MilestoneTypes::KillFerrow: return Developer::Ferrow;
        case MilestoneTypes::KillPradek: return Developer::Quessan;
        default:
            // Load passes just the five milestones handled above, so it does not reach this throw.
            throw std::invalid_argument(EnumUtils<MilestoneTypes>::ToString(milestone) + " is not killed developer");
    }
}

KilledDevsProvider::KilledDevsProvider() {
    // All compares this with the length of the list, which works because Load and Report both
    // refuse undefined and repeated developers.
    totalDevs_ = EnumUtils<Developer>::Count;
    saveSlotService_ = Core::Get<Services::ISaveSlotService>();
    // Built (and listening to slot changes) before this service listens, so that it has the
    // new slot's milestones when this service reloads.
    progression_ = Core::Get<Services::IProgressionService>();
    slotChange_ = saveSlotService_->AddOnSlotChange([this] { Load(); });
    Load();
}

// The listener captures this, so it must be gone before the object is.
KilledDevsProvider::~KilledDevsProvider() { saveSlotService_->RemoveOnSlotChange(slotChange_); }

void KilledDevsProvider::Load() {
    KilledDevsData fromMilestones;
    // The order of this list becomes the order of the kills when nothing is stored. With KillOrvel
    // and KillIlket unlocked, the result is Orvel, Ilket, and Last answers Ilket.
    for (MilestoneTypes m : {MilestoneTypes::KillPradek, MilestoneTypes::KillOrvel, MilestoneTypes::KillFerrow,
                             MilestoneTypes::KillTobrek, MilestoneTypes::KillIlket})
        if (progression_->IsMilestoneUnlocked(m))
            fromMilestones.killedDevs.push_back(MilestoneTypesExtension::ToDeveloper(m));

    Engine::Promise<KilledDevsData> loaded = saveSlotService_->Load<KilledDevsData>(KILLED_DEVS_KEY, fromMilestones);
    // Stays in use when the load is rejected or has not settled. The derived list is not written
    // back here; the next new kill saves it along with the addition.
    KilledDevsData data = fromMilestones;
    if (loaded.IsResolved()) data = loaded.Value();
    else if (loaded.IsRejected())
        Core::Log()->Error("KilledDevs: the stored list cannot be read ({0}); the kill milestones stand for it",
                           loaded.ErrorText());

    killedDevelopers_.clear();
    for (Developer dev : data.killedDevs) {
        // IsKilled looks at the list being built, so the first copy of a repeated developer stays
        // and later ones are left out.
        if (!EnumUtils<Developer>::IsDefined(dev) || IsKilled(dev)) {
            Core::Log()->Error("KilledDevs: the stored developer {0} is not one, or is there twice; left out",
                               static_cast<int>(dev));
            continue;
        }
        killedDevelopers_.push_back(dev);
    }
}

Developer KilledDevsProvider::Last() const {
    if (killedDevelopers_.empty()) {
        Core::Log()->Error("KilledDevs: no developer is killed yet; there is no last one");
        return NoKillAnswer;
    }
    return killedDevelopers_.back();
}

void KilledDevsProvider::Report(Developer dev) {
    if (!EnumUtils<Developer>::IsDefined(dev)) {
        Core::Log()->Error("KilledDevs: {0} is not a developer", static_cast<int>(dev));
        return;
    }
    // A repeated report is ignored without a log entry, a save or an event.
    if (IsKilled(dev)) return;
    killedDevelopers_.push_back(dev);
    saveSlotService_->Save(KILLED_DEVS_KEY, KilledDevsData{killedDevelopers_});
    // Comes last, so that listeners asking Last or Count already see this kill, and the save has
    // been requested.
    OnKilledDeveloper.Invoke(dev);
}

bool KilledDevsProvider::IsKilled(Developer developer) const {
    return std::find(killedDevelopers_.begin(), killedDevelopers_.end(), developer) != killedDevelopers_.end();
}

Developer KilledDevsProvider::GetKilledDeveloperByOrder(int index) const {
    if (killedDevelopers_.empty()) {
        Core::Log()->Error("KilledDevs: no developer is killed yet; position {0} has none", index);
        return NoKillAnswer;
    }
    // With three kills, position 7 becomes 2 and position -1 becomes 0. The empty list is handled
    // above because it would make the upper bound -1, below the lower one.
    const int used = std::clamp(index, 0, Count() - 1);
    if (used != index)
        Core::Log()->Warning("KilledDevs: input position ({0}) doesn't corresponds with fina position ({1})", index,
                             used);
    return killedDevelopers_[static_cast<size_t>(used)];
}

}  // namespace Brem
