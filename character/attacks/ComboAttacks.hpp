#pragma once
#include <string>
#include <vector>

#include "character/attacks/BasicAttacks.hpp"

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Stridekit {

/// An attack that follows another within a window of the running attack's time.
struct ComboAttackData : BasicAttackData {
    static void Describe(Engine::TypeBuilder<ComboAttackData>& t);

    ComboType comboType = ComboType::QUEUED;
    /// The name of the attack this combo follows; empty: any.
    std::string initialAttack;
    /// The window, in normalised time of the running attack (-1 while none runs, so a window
    /// starting at -1 or lower admits an opening attack).
    float minWindowTime = 0;
    float maxWindowTime = 1.0f;
};

/// Attacks that chain: each combo record may start while its initial attack runs within its
/// window, queued to follow it, queued once it has hit, or cancelling it at once.
class ComboAttacks : public BasicAttacks {
public:
    static void Describe(Engine::TypeBuilder<ComboAttacks>& t);

    std::vector<ComboAttackData> comboAttacks;

    bool IsComboAttacks() const override { return true; }
    /// The combo records join the attack list (so a record's place in comboAttacks is its attack
    /// index when the inherited list is left empty), then the base start-up.
    void PostInit() override;
    bool WantsAttack() override;
    /// Starts the queued combo.
    bool Attack() override;
    /// Also forgets a queued combo.
    void InterruptAttack() override;
    /// Whether the combo record at `index` of comboAttacks may follow the running attack now;
    /// queues it, or cancels the running attack for it.
    virtual bool CheckComboConditions(const ComboAttackData& attack, int index);
    int QueuedAttack() const { return queuedAttack; }

protected:
    /// The attack index of a combo record: its place in comboAttacks after the records that
    /// were in the inherited list.
    int AttackIndexOf(int comboIndex) const { return comboOffset + comboIndex; }

    int queuedAttack = -1;
    int comboOffset = 0;
    bool combosAppended = false;
};

}  // namespace Stridekit
